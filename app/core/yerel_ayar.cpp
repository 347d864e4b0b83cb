#include "app/core/yerel_ayar.h"

#include "app/core/uygulama_veri_klasoru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <limits>

namespace tarvix {

namespace {

constexpr const char *kBeniHatirla = "beni_hatirla";
constexpr const char *kTepsideCalis = "tepside_calis";
constexpr const char *kTepsiIpucu = "tepsi_ipucu";
constexpr const char *kDil = "dil";
constexpr const char *kKenarDar = "kenar_dar";
constexpr const char *kCariGizliKolonlar = "cari_gizli_kolonlar";
constexpr const char *kIstasyonDepo = "istasyon_depo";
constexpr const char *kIstasyonDurumu = "istasyon_durumu";

bool tamDogru(const Json *d) {
    return d && d->is_boolean() && d->get<bool>();
}
bool tamYanlis(const Json *d) {
    return d && d->is_boolean() && !d->get<bool>();
}

QString metinBicimi(const Json &d) {
    if (d.is_string())
        return QString::fromStdString(d.get<std::string>());
    return QString::fromStdString(d.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Runs on the writer thread, so the UI never waits for the disk.
bool dosyayaYaz(const QString &yol, const QByteArray &icerik) {
    return ozelDosyayaYaz(yol, icerik);
}

} // namespace

YerelAyar &YerelAyar::instance() {
    static QPointer<YerelAyar> ornek;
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

const Json *YerelAyar::deger(const char *anahtar) const {
    const auto it = harita_.find(anahtar);
    return it == harita_.end() ? nullptr : &*it;
}

bool YerelAyar::beniHatirla() const {
    const Json *d = deger(kBeniHatirla);
    return !d || tamDogru(d);
}

bool YerelAyar::tepsideCalis() const {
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

QStringList YerelAyar::cariGizliKolonlar() const {
    QStringList kolonlar;
    const Json *d = deger(kCariGizliKolonlar);
    if (!d || !d->is_array())
        return kolonlar;
    for (const Json &oge : *d)
        if (QString metin = metinBicimi(oge); !metin.isEmpty())
            kolonlar.append(std::move(metin));
    return kolonlar;
}

std::optional<int> YerelAyar::istasyonDepo(int istasyonId) const {
    const Json *d = deger(kIstasyonDepo);
    if (!d || !d->is_object())
        return std::nullopt;
    const auto it = d->find(std::to_string(istasyonId));
    if (it == d->end())
        return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        return v <= std::uint64_t(std::numeric_limits<int>::max()) ? std::optional<int>(int(v))
                                                                   : std::nullopt;
    }
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return int(v);
    }
    return std::nullopt;
}

QString YerelAyar::istasyonDurumu() const {
    const Json *d = deger(kIstasyonDurumu);
    if (d && d->is_string()) {
        const std::string &s = d->get_ref<const std::string &>();
        if (s == "dar" || s == "kapali")
            return QString::fromStdString(s);
    }
    return QStringLiteral("acik");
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

QCoro::Task<bool> YerelAyar::cariGizliKolonlarAyarla(const QStringList &anahtarlar) {
    Json liste = Json::array();
    for (const QString &anahtar : anahtarlar)
        liste.push_back(anahtar.toStdString());
    return ayarla(kCariGizliKolonlar, std::move(liste));
}

QCoro::Task<bool> YerelAyar::istasyonDepoAyarla(int istasyonId, int depoId) {
    const Json *eski = deger(kIstasyonDepo);
    Json nesne = eski && eski->is_object() ? *eski : Json::object();
    nesne[std::to_string(istasyonId)] = depoId;
    return ayarla(kIstasyonDepo, std::move(nesne));
}

QCoro::Task<bool> YerelAyar::istasyonDurumuAyarla(const QString &durum) {
    return ayarla(kIstasyonDurumu, durum.toStdString());
}

QCoro::Task<bool> YerelAyar::ayarla(const char *anahtar, Json yeni) {
    Json &yer = harita_[anahtar];
    const bool farkli = yer != yeni;
    yer = std::move(yeni);
    // The whole map as it stands now: a later save carries this change too, so the writes can
    // run in order without ever losing the last value.
    const QByteArray icerik =
        QByteArray::fromStdString(harita_.dump(-1, ' ', false, Json::error_handler_t::replace));
    QFuture<bool> yazim = QtConcurrent::run(&yazici_, &dosyayaYaz, dosyaYolu_, icerik);
    if (farkli)
        Q_EMIT degisti(QString::fromLatin1(anahtar));
    co_return co_await yazim;
}

} // namespace tarvix
