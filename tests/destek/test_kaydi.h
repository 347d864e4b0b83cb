#pragma once

// The test files of one folder are linked into one program, so the folder shares one link and
// one copy of what it links. Included just before QTEST_MAIN or QTEST_GUILESS_MAIN, this makes
// those macros register the test under its file's base name ("tst_menu_durumu") instead of
// defining main; test_ana.cpp runs the test named on the command line, so every test still runs
// in a process of its own. A test file that leaves this out defines a second main, and the
// folder's program fails to link. Between Qt Test's start and its run it puts the guard of
// qt_uyari_bekcisi.h over Qt Test's message handler.

#include <QtTest>

#include "tests/destek/qt_uyari_bekcisi.h"

namespace tarvix::test {

using TestGirisi = int (*)(int argc, char *argv[]);

// Registers a test under the base name of dosya (a __FILE__); true, for a static initialiser.
bool testKaydet(const char *dosya, TestGirisi giris);

} // namespace tarvix::test

// The names are numbered, so several test files can share one translation unit (a batch of the
// folder's program) without their entry points clashing.
#define TARVIX_TEST_AD_(on, sayi) on##sayi
#define TARVIX_TEST_AD(on, sayi) TARVIX_TEST_AD_(on, sayi)
#define TARVIX_TEST_KAYDI_(TestObject, sayi, ...)                                                            \
    static int TARVIX_TEST_AD(tarvixTestGirisi, sayi)(int argc, char *argv[]) {                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        QTest::qInit(&tc, argc, argv);                                                                       \
        ::tarvix::test::qtUyarilariniIzle();                                                                 \
        const int sonuc = QTest::qRun();                                                                     \
        QTest::qCleanup();                                                                                   \
        return ::tarvix::test::qtUyariSonucu(sonuc);                                                         \
    }                                                                                                        \
    [[maybe_unused]] static const bool TARVIX_TEST_AD(tarvixTestKaydi, sayi) =                               \
        ::tarvix::test::testKaydet(__FILE__, &TARVIX_TEST_AD(tarvixTestGirisi, sayi));

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...) TARVIX_TEST_KAYDI_(TestObject, __COUNTER__, __VA_ARGS__)
