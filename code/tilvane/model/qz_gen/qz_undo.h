#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <quemora/undo.h>

#include <QMap>

#include <memory>
#include <vector>

namespace QuemoraGenerics {

/// A provider and the value that undoes its change.
class UndoDataPair : public IUndoDataPair
{
public:
    UndoDataPair(UndoDataProvider_Inteface* provider, QVariant data)
        : mProvider(provider)
        , mData(std::move(data))
    {}

    UndoDataProvider_Inteface* provider() const override { return mProvider; }
    QVariant data() const override { return mData; }

private:
    UndoDataProvider_Inteface* mProvider;
    QVariant mData;
};

} // namespace QuemoraGenerics

namespace Tilvane {

/// The index of each placed command, by its UID.
using CommandOrder = QMap<int, int>;

/// The clone of a command or a model, kept for as long as the record whose value holds it.
using UndoSnapshot = std::shared_ptr<const IBaseEntity>;

/// A pair's value that owns the clone.
QVariant undoValue(const UndoSnapshot& clone);

/// The clone that a pair's value holds; null for any other value.
const IBaseEntity* snapshotOf(const IUndoDataPair& pair);

/// One step of the canvas's undo stack: an operation and the pairs to replay, in order.
class UndoOperationData : public IUndoOperationData
{
public:
    /// Holds one pair, or none when both the provider and the value are null.
    explicit UndoOperationData(UndoOperation operation, UndoDataProvider_Inteface* provider = nullptr,
                               const QVariant& value = {});

    void addDataPair(UndoDataProvider_Inteface* provider, const QVariant& value = {});

    const std::vector<QuemoraGenerics::UndoDataPair>& dataPairs() const { return mPairs; }
    UndoOperation operation() const { return mOperation; }
    QString text() const { return {}; }

private:
    std::vector<QuemoraGenerics::UndoDataPair> mPairs;
    UndoOperation mOperation;
};

} // namespace Tilvane
