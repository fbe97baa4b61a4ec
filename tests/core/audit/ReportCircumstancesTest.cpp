// The report's user: the environment's login name, else the account the program runs as.
#include "core/audit/ReportCircumstances.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace kelvaron {
namespace {

// Sets or removes an environment variable for one test and puts the old value back afterwards.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ReportCircumstances, TheUserComesFromTheEnvironmentAndElseFromTheAccount) {
    const EnvironmentVariable username("USERNAME", nullptr);
    const EnvironmentVariable logname("LOGNAME", "protokoll");
    {
        const EnvironmentVariable user("USER", "jana");
        EXPECT_EQ(operatingSystemUser(), "jana");
    }
    const EnvironmentVariable user("USER", nullptr);
    EXPECT_EQ(operatingSystemUser(), "protokoll");
    const EnvironmentVariable noLogname("LOGNAME", nullptr);
    const passwd* account = getpwuid(geteuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(operatingSystemUser(), account->pw_name);
    EXPECT_FALSE(operatingSystemUser().empty());
}

} // namespace
} // namespace kelvaron
