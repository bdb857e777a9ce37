// The program is made of globals, so every test gets a process of its own. Its scratch folder is
// the current folder, TEMP and the folder that the program seems to lie in.
#include "platform/process.h"
#include "platform/scripted/machine.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

// Keeps the tests that passed the command line's filter, written as "Suite.Name", the form that
// --gtest_filter takes.
std::vector<std::string> selected_tests(const testing::UnitTest& all) {
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
            if (const testing::TestInfo& test = *suite.GetTestInfo(t); test.should_run())
                names.push_back(std::string(suite.name()) + '.' + test.name());
    }
    return names;
}

// Starts this same executable once for each name and exits without returning to the test runner,
// so the parent runs no test itself. One failure does not stop the rest; the failed names are
// listed at the end.
[[noreturn]] void run_each_alone(const std::vector<std::string>& names) {
    const std::string program = fs::read_symlink("/proc/self/exe");
    std::string failures;
    for (const std::string& name : names) {
        // The flush of endl puts the name out before the child prints anything.
        std::cout << name << std::endl;
        // A child is given a single name, so it does not fan out again. A disabled test is in the
        // list only if the parent was told to run those, and the child would skip it without the
        // same flag.
        if (!platform::run_program(program, {"--gtest_brief=1", "--gtest_filter=" + name,
                                             "--gtest_also_run_disabled_tests"}))
            failures += "FAILED: " + name + '\n';
    }
    std::cout << '\n' << (failures.empty() ? "All passed.\n" : failures) << std::flush;
    std::exit(failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

// With more than one test selected, the process ends inside OnTestProgramStart. Otherwise this is
// the process that runs the test, in a new folder that is removed afterwards.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() > 1)
            run_each_alone(selected_tests(all));

        // Links in the temporary path are resolved, so the name agrees with what current_path
        // reports later. mkdtemp replaces the X's in place.
        std::string name = fs::canonical(fs::temp_directory_path()) / "veldrake-test-XXXXXX";
        if (!mkdtemp(name.data())) {
            std::cerr << "Cannot create " << name << '\n';
            std::exit(EXIT_FAILURE);
        }
        scratch_ = name;
        // Must come before scratch_folder() is first called below, as that keeps its first answer.
        fs::current_path(scratch_);
        setenv("TEMP", scratch_.c_str(), 1);
        platform::scripted::machine.program_path = scratch_folder() + "veldrake";
    }

    void OnTestProgramEnd(const testing::UnitTest& /*all*/) override {
        std::error_code ignored;
        // The folder is left before it is removed, and the error code overloads keep a failed
        // clean-up from throwing.
        fs::current_path(scratch_.parent_path(), ignored);
        fs::remove_all(scratch_, ignored);
    }

    fs::path scratch_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
