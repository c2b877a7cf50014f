#include "model/qz_template/qz_template.h"
#include "support/model_text.h"
#include "support/test_host.h"

#include <QScopedValueRollback>

#include <gtest/gtest.h>

using namespace Testing::ModelText;

namespace {

bool libraryFails = false;

} // namespace

// The host's library is built in and cannot fail, so the linker sends the model's requests for it here.
int realLibraryId(int* id) asm("__real__Z20dml__data_lib_get_idPi");
int wrappedLibraryId(int* id) asm("__wrap__Z20dml__data_lib_get_idPi");

int wrappedLibraryId(int* id)
{
    return libraryFails ? 1 : realLibraryId(id);
}

TEST(AttributeLibrary, WithoutItAModelWithAttributesIsNotRead)
{
    const Testing::TestHost host;
    const QByteArray moat = command("CreateMoat", attributes("<Attr name='.drill' value='plated'/>"));
    const QByteArray path = host.writeFile("moat.xml", model("mm", moat)).toLocal8Bit();
    EXPECT_EQ(Tilvane::TilvaneTemplate().readFromFile(path, Tilvane::UnitsEnum::Mm), 0);

    const QScopedValueRollback failing(libraryFails, true);
    EXPECT_EQ(Tilvane::TilvaneTemplate().readFromFile(path, Tilvane::UnitsEnum::Mm), 1);
}
