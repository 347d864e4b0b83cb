/*
 * Keeps one JSON object of settings in memory and mirrors it to a file. Reads go to harita_
 * through deger, and each typed getter adds its own default. The typed setters all end in ayarla,
 * which changes the map, hands a finished text of it to the one-thread pool yazici_ and awaits the
 * result. The writer thread gets only the path and that text, so the map itself is not shared with
 * it.
 */
#include "app/core/yerel_ayar.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/json.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tarvix {

namespace {

constexpr const char *kBeniHatirla = "beni_hatirla";
constexpr const char *kTepsideCalis = "tepside_calis";
constexpr const char *kTepsiIpucu = "tepsi_ipucu";
constexpr const char *kDil = "dil";
constexpr const char *kKenarDar = "kenar_dar";

// False for a missing or mistyped value as well. tamYanlis is too, so the two are not opposites,
// and a getter picks its default by the one it uses.
bool tamDogru(const Json *d) {
    return d && d->is_boolean() && d->get<bool>();
}
bool tamYanlis(const Json *d) {
    return d && d->is_boolean() && !d->get<bool>();
}

// Runs on the writer thread, so the UI never waits for the disk.
bool dosyayaYaz(const QString &yol, const QByteArray &icerik) {
    return ozelDosyayaYaz(yol, icerik);
}

} // namespace

YerelAyar &YerelAyar::instance() {
    static QPointer<YerelAyar> ornek;
    // The object is a child of the application object, so the QPointer turns null when that
    // deletes it instead of keeping a stale address.
    if (!ornek)
        ornek = new YerelAyar(uygulamaVeriKlasoru(), QCoreApplication::instance());
    return *ornek;
}

YerelAyar::YerelAyar(QString klasor, QObject *ust)
    : QObject(ust),
      dosyaYolu_(klasor.isEmpty() ? QString() : QDir(klasor).filePath(QString::fromLatin1(kDosyaAdi))),
      harita_(Json::object()) {
    yazici_.setMaxThreadCount(1);
}

YerelAyar::~YerelAyar() {
    yazici_.waitForDone();
}

void YerelAyar::yukle() {
    yazici_.waitForDone();
    // Emptied before the early returns, so a failed open or read ends with the defaults.
    harita_ = Json::object();
    if (dosyaYolu_.isEmpty())
        return;
    QFile dosya(dosyaYolu_);
    if (!dosya.open(QIODevice::ReadOnly))
        return;
    const QByteArray icerik = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError)
        return;
    Json okunan = jsonOku(std::string_view(icerik.constData(), size_t(icerik.size())));
    if (okunan.is_object())
        harita_ = std::move(okunan);
}

const Json *YerelAyar::deger(std::string_view anahtar) const {
    const auto it = harita_.find(anahtar);
    // The pointer leads into harita_, so it must not be kept across yukle(), which replaces the
    // map.
    return it == harita_.end() ? nullptr : &*it;
}

bool YerelAyar::beniHatirla() const {
    const Json *d = deger(kBeniHatirla);
    return !d || tamDogru(d);
}

bool YerelAyar::tepsideCalis() const {
    // Only a stored false turns this off, whereas beniHatirla reads a mistyped value as false.
    return !tamYanlis(deger(kTepsideCalis));
}

bool YerelAyar::tepsiIpucuGosterildi() const {
    return tamDogru(deger(kTepsiIpucu));
}

QString YerelAyar::dil() const {
    const Json *d = deger(kDil);
    return d && d->is_string() && d->get<std::string>() == "en" ? QStringLiteral("en") : QStringLiteral("tr");
}

bool YerelAyar::kenarDar() const {
    return tamDogru(deger(kKenarDar));
}

QCoro::Task<bool> YerelAyar::beniHatirlaAyarla(bool deger) {
    return ayarla(kBeniHatirla, deger);
}

QCoro::Task<bool> YerelAyar::tepsideCalisAyarla(bool deger) {
    return ayarla(kTepsideCalis, deger);
}

QCoro::Task<bool> YerelAyar::tepsiIpucuGosterildiAyarla() {
    return ayarla(kTepsiIpucu, true);
}

QCoro::Task<bool> YerelAyar::dilAyarla(const QString &kod) {
    return ayarla(kDil, kod == u"en" ? "en" : "tr");
}

QCoro::Task<bool> YerelAyar::kenarDarAyarla(bool deger) {
    return ayarla(kKenarDar, deger);
}

QCoro::Task<bool> YerelAyar::ayarla(std::string anahtar, Json yeni) {
    // operator[] inserts null for a new key, so a first store counts as a change unless the value
    // is itself null. The comparison has to come before the move.
    Json &yer = harita_[anahtar];
    const bool farkli = yer != yeni;
    yer = std::move(yeni);
    // The whole map as it stands now: a later save carries this change too, so the writes can
    // run in order without ever losing the last value.
    const QByteArray icerik =
        QByteArray::fromStdString(harita_.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Queued even when the value is unchanged, which lets a repeated set retry a save that failed.
    QFuture<bool> yazim = QtConcurrent::run(&yazici_, &dosyayaYaz, dosyaYolu_, icerik);
    if (farkli)
        Q_EMIT degisti(QString::fromStdString(anahtar));
    co_return co_await yazim;
}

} // namespace tarvix
