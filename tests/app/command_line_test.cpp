// The vorlanta binary under bad command lines, bad scripts, signals and a
// saved game it cannot write, as a careless or hostile user would run it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/prefs.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The game as a child process with its standard streams in our hands.
struct Game {
    // Set to -1 again once the process has been waited for, so that the destructor leaves it
    // alone.
    pid_t pid = -1;
    int in = -1, out = -1;
    std::string err_path;

    // env entries "NAME=" unset the name; others set it.
    Game(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        static int games = 0;
        // The test's process id and a counter make the name unique, so two games running at once
        // do not share a file.
        err_path = ::testing::TempDir() + "vorlanta_cli_stderr_" + std::to_string(getpid()) + "_" +
                   std::to_string(++games) + ".txt";
        int to_game[2], from_game[2];
        EXPECT_EQ(pipe(to_game), 0);
        EXPECT_EQ(pipe(from_game), 0);
        pid = fork();
        if (pid == 0) {
            dup2(to_game[0], 0);
            dup2(from_game[1], 1);
            const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, 2);
            // After dup2 the child needs only descriptors 0 to 2. If it kept the writing end of
            // its own input, it would never see that input end.
            for (int fd : {to_game[0], to_game[1], from_game[0], from_game[1], err}) close(fd);
            for (const std::string& e : env) {
                const std::size_t eq = e.find('=');
                // For "DISPLAY=" the sign is at 7 and the size is 8, so nothing follows it and the
                // name is unset.
                if (eq + 1 == e.size()) unsetenv(e.substr(0, eq).c_str());
                else setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
            }
            std::vector<char*> argv{const_cast<char*>(VORLANTA_BINARY)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(VORLANTA_BINARY, argv.data());
            // Reached only when execv fails. _exit leaves without running the exit handlers or
            // flushing the buffers copied from the test process.
            _exit(127);
        }
        // The parent drops the child's ends; otherwise reading the output would never reach its
        // end after the game has gone.
        close(to_game[0]);
        close(from_game[1]);
        in = to_game[1];
        out = from_game[0];
    }
    ~Game() {
        if (in >= 0) close(in);
        if (out >= 0) close(out);
        // A result of 0 means the child is still running. It is then killed and waited for, so a
        // failed test leaves no process behind.
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    void send(const std::string& text) { ASSERT_EQ(write(in, text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    void close_input() {
        close(in);
        in = -1;
    }
    void close_output() {
        close(out);
        out = -1;
    }
    // The next line of standard output, or "<none>" after a few seconds.
    std::string line() {
        std::string text;
        char c;
        while (true) {
            pollfd p{out, POLLIN, 0};
            // The limit of 20 s starts anew for each byte. When the output ends in the middle of a
            // line, the part read so far is returned.
            if (poll(&p, 1, 20000) <= 0 || read(out, &c, 1) != 1) return text.empty() ? "<none>" : text;
            if (c == '\n') return text;
            text += c;
        }
    }
    // The exit status, or -1 when it does not end within the time.
    int status(int seconds = 60) {
        // Looks 20 times a second. On a timeout pid is kept, so the destructor still ends the
        // process.
        for (int i = 0; i < seconds * 20; ++i) {
            int raw = 0;
            if (waitpid(pid, &raw, WNOHANG) == pid) {
                pid = -1;
                // A death by signal is reported as 128 plus its number, as shells do: SIGKILL
                // gives 137.
                return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    std::string errors() const {
        std::ifstream f(err_path);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
};

class CommandLineTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the script is on disk before a
    // game starts.
    void SetUp() override { std::ofstream(script_) << "quit\n"; }
    // Reads the store directly, so call it after the game has ended. A missing key gives -1.
    int stored_int(const std::string& key) {
        engine::Prefs p;
        p.open(store_);
        return p.has(key) ? p.get_int(key) : -1;
    }
    // Must stay the first member, because the paths below are initialised from it in the order of
    // declaration.
    TempFolder folder_{"vorlanta_cli"};
    fs::path dir_ = folder_.path();
    std::string store_ = folder_.file("prefs.sqlite"), script_ = folder_.file("script.txt");
};

TEST_F(CommandLineTest, bad_values_are_refused_and_good_ones_taken) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;  // part of standard error
    };
    // The refused rows include values a lenient number parser would take, such as a leading plus
    // or space. The accepted ones sit at the edges: a real leap day, the last minute of the day
    // and the largest 32-bit seed. An empty text is found in every output, so those rows check the
    // status alone.
    const Case cases[] = {
        {{"--screen", "800x600junk"}, 2, "bad value for --screen"},
        {{"--screen", "800x600"}, 0, ""},
        {{"--screen", "+800x600"}, 2, "bad value for --screen"},
        {{"--screen", "800x 600"}, 2, "bad value for --screen"},
        {{"--date", "2022-02-30"}, 2, "bad value for --date"},
        {{"--date", "2023-02-29"}, 2, "bad value for --date"},
        {{"--date", "2024-02-29"}, 0, ""},
        {{"--date", "2024-04-31"}, 2, "bad value for --date"},
        {{"--date", "2024-4-30"}, 2, "bad value for --date"},
        {{"--time", "+1:+1"}, 2, "bad value for --time"},
        {{"--time", "24:00"}, 2, "bad value for --time"},
        {{"--time", "12:5"}, 2, "bad value for --time"},
        {{"--time", "23:59"}, 0, ""},
        {{"--seed", " 5"}, 2, "bad value for --seed"},
        {{"--seed", "-1"}, 2, "bad value for --seed"},
        {{"--seed", "4294967295"}, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--prefs", store_, "--script", script_};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Game game(args);
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        EXPECT_EQ(game.status(), c.status) << game.errors();
        EXPECT_NE(game.errors().find(c.says), std::string::npos) << game.errors();
    }
}

TEST_F(CommandLineTest, a_window_without_a_display_says_so_and_ends) {
    // All three variables are removed so that a desktop running the tests cannot lend the game a
    // display.
    Game game({"--prefs", store_}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    EXPECT_EQ(game.status(), 1);
    EXPECT_NE(game.errors().find("no display: use --headless"), std::string::npos) << game.errors();
}

TEST_F(CommandLineTest, a_script_that_is_a_folder_or_missing_is_an_error) {
    for (const std::string& script : {dir_.string(), (dir_ / "missing.txt").string()}) {
        Game game({"--headless", "--prefs", store_, "--script", script});
        // Both cases end with 2, the same status as a bad option value.
        EXPECT_EQ(game.status(), 2) << script;
        EXPECT_NE(game.errors().find("cannot read script"), std::string::npos) << game.errors();
    }
}

TEST_F(CommandLineTest, an_endless_line_is_answered_at_the_limit_without_being_kept) {
    // /dev/zero never sends a line break, so the game must answer at the limit while the line is
    // still going on.
    Game game({"--headless", "--prefs", store_, "--script", "/dev/zero"});
    EXPECT_EQ(game.line(), "error: line longer than 65536 bytes; skipped");
    kill(game.pid, SIGTERM);
    // The signal ends the game, but the status is 1 because a line was answered with an error. The
    // signal test further down gets 0 when no command failed.
    EXPECT_EQ(game.status(), 1);
}

TEST_F(CommandLineTest, a_store_path_that_is_no_plain_file_is_refused_and_the_game_runs_on) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Game game({"--headless", "--prefs", fifo, "--script", script_});
    // Opening a pipe with nobody at the other end can wait forever; the short limit of 10 s turns
    // such a hang into a failure.
    EXPECT_EQ(game.status(10), 0);
    EXPECT_NE(game.errors().find("not a regular file"), std::string::npos) << game.errors();
}

TEST_F(CommandLineTest, a_second_copy_on_the_same_saved_game_is_told_it_is_in_use) {
    Game first({"--headless", "--prefs", store_});
    first.send("load 2\n");
    // The answer proves that the first copy is up and holds the store before the second one
    // starts.
    ASSERT_EQ(first.line(), "ok");
    Game second({"--headless", "--prefs", store_, "--script", script_});
    // The second copy is only told about it; it still runs its script and ends normally.
    EXPECT_EQ(second.status(), 0);
    EXPECT_NE(second.errors().find("in use by another running copy"), std::string::npos) << second.errors();
    first.send("quit\n");
    EXPECT_EQ(first.status(), 0);
}

// Headless, a signal or a closed output pipe ends the game with the quit save.
TEST_F(CommandLineTest, signals_and_a_closed_pipe_end_the_headless_game_with_the_quit_save) {
    struct Case {
        const char* name;
        int signal;  // 0: close the output pipe instead
    };
    const Case cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}, {"closed pipe", 0}};
    // All cases share one store, so each writes a different amount, from 501 to 504. A save left
    // by the case before cannot pass for this one's.
    int money = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++money;
        Game game({"--headless", "--prefs", store_});
        game.send("load 2\nsetstatic Garage_controller.moneys " + std::to_string(money) + "\n");
        // Both answers are awaited so that the money is set before the signal arrives.
        ASSERT_EQ(game.line(), "ok");
        ASSERT_EQ(game.line(), "ok");
        if (c.signal) {
            kill(game.pid, c.signal);  // waiting for the next command
        } else {
            // The output is closed first, so the answers to the commands that follow have no
            // reader. A game killed by SIGPIPE would show up as 141 here and not as 0.
            game.close_output();
            game.send("pref moneys_save\npref moneys_save\n");
        }
        EXPECT_EQ(game.status(), 0) << game.errors();
        EXPECT_EQ(stored_int("moneys_save"), money);
    }
}

TEST_F(CommandLineTest, a_quit_save_that_cannot_be_written_is_told_on_standard_error) {
    {
        // A first run creates the store, so there is a database for the other connection to lock.
        Game made({"--headless", "--prefs", store_, "--script", script_});
        ASSERT_EQ(made.status(), 0);
    }
    sqlite3* outsider = nullptr;
    ASSERT_EQ(sqlite3_open(store_.c_str(), &outsider), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and it is held until the game has ended.
    // Every write by the game in that time fails.
    ASSERT_EQ(sqlite3_exec(outsider, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Game game({"--headless", "--prefs", store_});
    game.send("load 2\nsetstatic Garage_controller.moneys 42\nframes 2\nquit\n");
    // Reads one answer for each of the four commands; their text does not matter here.
    for (int i = 0; i < 4; ++i) game.line();
    EXPECT_EQ(game.status(), 1);
    sqlite3_exec(outsider, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(outsider);
    const std::string errors = game.errors();
    // Two messages are expected: the failed write itself, and the notice at the end that the last
    // progress is lost.
    EXPECT_NE(errors.find("cannot save"), std::string::npos) << errors;
    EXPECT_NE(errors.find("the last progress could not be saved"), std::string::npos) << errors;
}

}  // namespace
