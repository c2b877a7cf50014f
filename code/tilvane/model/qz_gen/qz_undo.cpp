/*
 * Stores clones in the QVariant values of undo records and gets them back.
 */
#include "model/qz_gen/qz_undo.h"

#include <quemora/entities.h>

// QVariant can hold the shared pointer only once its type is declared, so this precedes its use
// below.
Q_DECLARE_METATYPE(Tilvane::UndoSnapshot)

namespace Tilvane {

QVariant undoValue(const UndoSnapshot& clone)
{
    return QVariant::fromValue(clone);
}

const IBaseEntity* snapshotOf(const IUndoDataPair& pair)
{
    // The temporary shared pointer ends here, so the result is valid only while the pair, or
    // another owner, keeps the clone.
    return pair.data().value<UndoSnapshot>().get();
}

UndoOperationData::UndoOperationData(UndoOperation operation, UndoDataProvider_Inteface* provider,
                                     const QVariant& value)
    : mOperation(operation)
{
    if (provider || !value.isNull())
        addDataPair(provider, value);
}

void UndoOperationData::addDataPair(UndoDataProvider_Inteface* provider, const QVariant& value)
{
    mPairs.emplace_back(provider, value);
}

} // namespace Tilvane
