/*
 * Checks in which order the user, dc and sys folders are searched for files and configuration
 * keys. A TestHost supplies the folders and has to exist before the lookups, which receive no
 * reference to it.
 */
#include "support/printers.h"
#include "support/test_host.h"

#include <quemora/gen_config.h>
#include <quemora/gen_folders.h>

#include <gtest/gtest.h>

namespace {

QString lookUp(gen_dir_kind kind, const char* name)
{
    // One more than the longest path, for the terminating null.
    char path[gen_max_path + 1];
    bool found = false;
    EXPECT_EQ(gen__quemora_get_dir(kind, name, path, &found), 0);
    // A file that is not found is no error: the status stays 0 and only the flag tells.
    return found ? QString(path) : QString();
}

} // namespace

TEST(Folders, TheUserFolderComesBeforeDcAndDcBeforeSys)
{
    Testing::TestHost host;
    // The copies are added from the lowest rank to the highest, so each new one must hide those
    // before it. The User kind looks in the user folder alone and finds nothing until the last
    // copy exists.
    const QString inSys = host.writeFile("sys/QXM_Models/a.xml", "");
    EXPECT_EQ(lookUp(gen_dir_kind::Models, "/QXM_Models/a.xml"), inSys);
    const QString inDc = host.writeFile("dc/QXM_Models/a.xml", "");
    EXPECT_EQ(lookUp(gen_dir_kind::Settings, "QXM_Models/a.xml"), inDc);
    EXPECT_EQ(lookUp(gen_dir_kind::User, "QXM_Models/a.xml"), QString());
    const QString own = host.writeFile(host.userFolder() + "/QXM_Models/a.xml", "");
    EXPECT_EQ(lookUp(gen_dir_kind::Models, "/QXM_Models/a.xml"), own);
}

TEST(Configuration, TheFirstFileThatHasAKeyHolds)
{
    Testing::TestHost host;
    host.writeFile("sys/config.ini", "edt_disp_attr_by_prompt=yes\nedt_show_obsolete_attrs=yes\nbad=maybe\n");
    // Overrides just one key; the other must still be found in sys.
    host.writeFile("dc/config.ini", "edt_show_obsolete_attrs=no\n");

    // An unknown key is not an error, but a value that is neither yes nor no gives status 1 and
    // counts as not found.
    const struct
    {
        const char* key;
        int status;
        bool value, found;
    } cases[] = {
        {"edt_disp_attr_by_prompt", 0, true, true},
        {"edt_show_obsolete_attrs", 0, false, true},
        {"unknown", 0, false, false},
        {"bad", 1, false, false},
    };
    for (const auto& expected : cases) {
        bool value = false;
        bool found = false;
        EXPECT_EQ(gen__cfg_get(expected.key, &value, &found), expected.status) << expected.key;
        EXPECT_EQ(std::pair(value, found), std::pair(expected.value, expected.found)) << expected.key;
    }
}
