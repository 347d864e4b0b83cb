// tarvix-demo-sunucu: the local stand-in for the company's server, for development and tests.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/komut_satiri.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

QtMessageHandler oncekiIsleyici = nullptr;

// The GUI application only draws PDFs; its note about a missing runtime folder would come before
// the server's own first line on stderr, which scripts read.
void mesajIsleyici(QtMsgType tur, const QMessageLogContext &baglam, const QString &mesaj) {
    if (mesaj.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (oncekiIsleyici)
        oncekiIsleyici(tur, baglam, mesaj);
}

} // namespace

int main(int argc, char *argv[]) {
    using namespace tarvix::demo;

    // Without TZ the C library looks at /etc/localtime again for every local time it converts,
    // a file-system call each: the generated data's hundreds of thousands of dates spent most of
    // the start there. Naming the same file reads it once, with the same zone (Qt takes
    // ":/etc/localtime" as the system's zone too). Set before any thread starts.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    // Invoice PDFs are drawn with QPdfWriter, which needs a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    oncekiIsleyici = qInstallMessageHandler(mesajIsleyici);
    QGuiApplication uygulama(argc, argv);
    uygulama.setApplicationName(QStringLiteral("tarvix-demo-sunucu"));

    const KomutSatiri komut = komutSatiriniCoz(uygulama.arguments());
    switch (komut.sonuc) {
    case KomutSatiri::Sonuc::Yardim:
        std::fputs(qUtf8Printable(komut.metin), stdout);
        return 0;
    case KomutSatiri::Sonuc::Hata:
        std::fprintf(stderr, "tarvix-demo-sunucu: %s\n", qUtf8Printable(komut.metin));
        return 2;
    case KomutSatiri::Sonuc::Calistir:
        break;
    }

    DemoSunucu sunucu(komut.ayarlar);
    QString hata;
    if (!sunucu.baslat(komut.port, &hata)) {
        std::fprintf(stderr, "tarvix-demo-sunucu: %s\n", qUtf8Printable(hata));
        return 1;
    }
    // The program and the benchmarks meet a stand-in whose first page is as quick as the rest.
    sunucu.ertelenenleriHazirla();
    // Scripts and tests wait for this line: print it only once listening, and flush it.
    std::fputs(dinliyorSatiri(sunucu.port()).constData(), stdout);
    std::fflush(stdout);
    return uygulama.exec();
}
