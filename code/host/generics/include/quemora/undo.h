#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace QuemoraGenerics {

/// What an undo record takes back.
enum class UndoOperation : int {
    Add = 0,
    ChangeProperty = 1,
    Delete = 2,
    Show = 3,
    Hide = 4,
    PanelChange = 5,
    Order = 6,
};

/// One step of an undo stack. Its content is the module's.
class IUndoOperationData
{
public:
    virtual ~IUndoOperationData() = default;
};

/// Something that can record its present state before an operation.
class UndoDataProvider_Inteface
{
public:
    virtual ~UndoDataProvider_Inteface() = default;

    /// Null for an operation that the provider has no record of.
    virtual std::unique_ptr<IUndoOperationData> createUndoData(UndoOperation operation) = 0;
    virtual QString getUndoDataProviderTitle() const = 0;
};

/// One provider of a record, with what it recorded.
class IUndoDataPair
{
public:
    virtual ~IUndoDataPair() = default;

    virtual UndoDataProvider_Inteface* provider() const = 0;
    virtual QVariant data() const = 0;
};

/// Something that replays the pairs of undo records.
class UndoImplementor_Inteface
{
public:
    virtual ~UndoImplementor_Inteface() = default;

    /// False when the pair lacks what the operation needs.
    virtual bool undoOperation(UndoOperation operation, const IUndoDataPair* pair) = 0;
};

} // namespace QuemoraGenerics
