#include "tests/destek/gecici_veri_klasoru.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvix::test {

namespace {

struct Klasor {
    const char *degisken;
    const char *altKlasor;
};

constexpr Klasor kKlasorler[] = {
    {"XDG_DATA_HOME", "veri"},   {"XDG_CONFIG_HOME", "ayar"}, {"XDG_CACHE_HOME", "onbellek"},
    {"XDG_STATE_HOME", "durum"}, {"TMPDIR", "gecici"},        {"XDG_RUNTIME_DIR", "calisma"},
};

} // namespace

GeciciVeriKlasoru::GeciciVeriKlasoru() {
    // The environment steers the paths; Qt's own test mode would send them elsewhere.
    QStandardPaths::setTestModeEnabled(false);
    if (!dizin_.isValid()) {
        qWarning() << "[gecici-veri] geçici klasör açılamadı:" << dizin_.errorString();
        return;
    }
    for (const Klasor &k : kKlasorler) {
        eskiDegerler_.append({k.degisken, qEnvironmentVariableIsSet(k.degisken), qgetenv(k.degisken)});
        const QString yol = QDir(dizin_.path()).filePath(QString::fromLatin1(k.altKlasor));
        QDir().mkpath(yol);
        qputenv(k.degisken, QFile::encodeName(yol));
    }
    // Qt refuses a runtime folder that others may enter.
    QFile::setPermissions(QDir(dizin_.path()).filePath(QStringLiteral("calisma")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    veriKlasoru_ =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tarvix");
}

GeciciVeriKlasoru::~GeciciVeriKlasoru() {
    for (auto it = eskiDegerler_.crbegin(); it != eskiDegerler_.crend(); ++it) {
        if (it->vardi)
            qputenv(it->ad, it->deger);
        else
            qunsetenv(it->ad);
    }
}

QString GeciciVeriKlasoru::veriDosyasiYaz(const QString &goreliYol, const QByteArray &icerik) const {
    if (!gecerli())
        return {};
    const QString yol = QDir(veriKlasoru_).filePath(goreliYol);
    if (!QDir().mkpath(QFileInfo(yol).absolutePath()))
        return {};
    QFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate) || dosya.write(icerik) != icerik.size())
        return {};
    return yol;
}

} // namespace tarvix::test
