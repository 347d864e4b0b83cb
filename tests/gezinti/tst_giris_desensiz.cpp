// The program's start, its login screen with the sign-in typed, and the signed-in shell with every
// service it starts at sign-in compile no regular expression: the first pattern brings the
// expression engine's code and its compiled programs into memory (about half a megabyte), which
// a user who only signs in never needs. Screens opened later may use patterns.
//
// The test program stands in front of the engine's compile call and notes each pattern whose
// caller lies in app.so (the stand-in and the test's own code in this process do not count).
#include "tests/gezinti/gezinti_oturumu.h"

#include <QMutex>
#include <QStringList>
#include <QtTest>

#include <dlfcn.h>
#include <execinfo.h>

#include <cstddef>
#include <cstdint>

namespace tst_giris_desensiz {

namespace {

QMutex kilit;
QStringList desenler; // each with the program's functions that asked for it

// The pattern and the first places of app.so on the stack (its functions are not exported: an
// offset for addr2line), when app.so asked for it.
void notEt(const char16_t *desen, std::size_t uzunluk) {
    void *cerceveler[48];
    const int adet = backtrace(cerceveler, 48);
    QStringList yerler;
    for (int i = 0; i < adet; ++i) {
        Dl_info bilgi{};
        if (dladdr(cerceveler[i], &bilgi) && bilgi.dli_fname &&
            QByteArray(bilgi.dli_fname).endsWith("/app.so"))
            yerler << (bilgi.dli_sname
                           ? QString::fromLatin1(bilgi.dli_sname)
                           : QStringLiteral("app.so+0x%1")
                                 .arg(quintptr(cerceveler[i]) - quintptr(bilgi.dli_fbase), 0, 16));
    }
    if (yerler.isEmpty())
        return;
    const QString metin = uzunluk == std::size_t(-1) ? QString::fromUtf16(desen)
                                                     : QString::fromUtf16(desen, qsizetype(uzunluk));
    const QMutexLocker k(&kilit);
    desenler << metin + QStringLiteral(" ← ") + yerler.mid(0, 4).join(QStringLiteral(" ← "));
}

} // namespace

} // namespace tst_giris_desensiz

// Qt Core calls the engine through this name; the program exports it (CMakeLists.txt), so Qt's
// call comes here first and goes on to the engine.
extern "C" __attribute__((visibility("default"))) void *pcre2_compile_16(const char16_t *desen,
                                                                         std::size_t uzunluk,
                                                                         std::uint32_t secenekler, int *hata,
                                                                         std::size_t *yer, void *baglam) {
    using Derle = void *(*)(const char16_t *, std::size_t, std::uint32_t, int *, std::size_t *, void *);
    static const auto asil = reinterpret_cast<Derle>(dlsym(RTLD_NEXT, "pcre2_compile_16"));
    tst_giris_desensiz::notEt(desen, uzunluk);
    return asil(desen, uzunluk, secenekler, hata, yer, baglam);
}

namespace tst_giris_desensiz {

using namespace tarvix::test;

class TstGirisDesensiz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void girisVeKabukDesenDerlemez() {
        GezintiOturumu program;
        QVERIFY(program.sunucuyuBaslat());
        program.demo().oturum.reset();
        program.demo().auth.reset();
        {
            const QMutexLocker k(&kilit);
            desenler.clear();
        }
        QVERIFY(program.programiBaslat());
        QVERIFY(program.girisYap(QStringLiteral("demo@tarvix.local")));
        // The services that start after the shell's first frame, and their first answers.
        QTest::qWait(3000);
        QCOMPARE(program.yatisinca(), QString());
        const QMutexLocker k(&kilit);
        if (!desenler.isEmpty())
            qWarning().noquote() << desenler.join(u'\n');
        QCOMPARE(desenler.size(), 0);
    }
};

} // namespace tst_giris_desensiz

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_giris_desensiz::TstGirisDesensiz)
#include "tst_giris_desensiz.moc"
