#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"

#include "app/core/is_havuzlari.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/ozel_klasor.h"

#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tarvix {

namespace {

QFuture<void> bitmis() {
    QPromise<void> p;
    p.start();
    p.finish();
    return p.future();
}

} // namespace

// The newest write of each name. Shared with the writes in flight, so a store that goes while
// one of them waits leaves it something to finish against.
struct KasaDosyaDepo::Durum {
    struct Zincir {
        quint64 no = 0;
        QFuture<void> bitis;
    };
    QHash<QString, Zincir> zincirler;
    quint64 sayac = 0;
};

KasaDosyaDepo::KasaDosyaDepo(QString klasor)
    : klasor_(std::move(klasor)), durum_(std::make_shared<Durum>()) {}

KasaDosyaDepo::~KasaDosyaDepo() = default;

QString KasaDosyaDepo::varsayilanKlasor() {
    // Always the per-user data folder: a sale's body kept where another local user could write
    // would be sent again later under the cashier's token.
    return uygulamaVeriKlasoru() + QStringLiteral("/kasa");
}

std::unique_ptr<KasaDosyaDepo> KasaDosyaDepo::varsayilan() {
    return std::make_unique<KasaDosyaDepo>(varsayilanKlasor());
}

QString KasaDosyaDepo::yol(const QString &ad) const {
    if (ad.isEmpty() || ad.contains(QLatin1Char('/')) || ad.contains(QLatin1Char('\\')) ||
        ad.startsWith(QLatin1Char('.')) || ad.contains(QChar(0)))
        return {};
    return klasor_ + QLatin1Char('/') + ad + QStringLiteral(".json");
}

std::optional<QByteArray> KasaDosyaDepo::kodla(const Json &veri) {
    try {
        const std::string metin = veri.dump();
        return QByteArray(metin.data(), qsizetype(metin.size()));
    } catch (...) {
        // A text that is not valid UTF-8 cannot be written as JSON.
        return std::nullopt;
    }
}

bool KasaDosyaDepo::dosyayaYaz(const QString &yol, const QByteArray &metin) {
    return ozelDosyayaYaz(yol, metin);
}

QCoro::Task<> KasaYerelDepo::yazUret(QString ad, std::function<Json()> uret) {
    Json veri = uret();
    co_await yaz(std::move(ad), std::move(veri), true);
}

QCoro::Task<Json> KasaYerelDepo::oku(QString ad) {
    KasaOkuma okunan = co_await okuma(std::move(ad));
    co_return std::move(okunan.veri);
}

QCoro::Task<KasaOkuma> KasaDosyaDepo::okuma(QString ad) {
    const QString hedef = yol(ad);
    if (hedef.isEmpty())
        co_return KasaOkuma{};
    const QString klasor = klasor_;
    std::shared_ptr<Durum> durum = durum_;
    if (auto it = durum->zincirler.constFind(ad); it != durum->zincirler.constEnd()) {
        QFuture<void> bitis = it->bitis;
        if (!bitis.isFinished())
            co_await bitis;
    }
    if (!QFileInfo::exists(hedef))
        co_return KasaOkuma{};
    const KasaOkuma bozuk{KasaOkuma::Durum::bozuk, Json::object()};
    // A folder that is not ours alone (a link, another user's) is not read from at all.
    if (!ozelKlasoruHazirla(klasor))
        co_return bozuk;
    QFile dosya(hedef);
    if (!dosya.open(QIODevice::ReadOnly))
        co_return bozuk;
    const QByteArray metin = dosya.readAll();
    Json deger = jsonOku(std::string_view(metin.constData(), size_t(metin.size())));
    if (deger.is_discarded() || !deger.is_object())
        co_return bozuk;
    co_return KasaOkuma{KasaOkuma::Durum::tamam, std::move(deger)};
}

QCoro::Task<bool> KasaDosyaDepo::yaz(QString ad, Json veri, bool buyuk) {
    const QString hedef = yol(ad);
    if (hedef.isEmpty())
        co_return false;
    std::optional<QByteArray> metin;
    std::function<Json()> uret;
    if (!buyuk) {
        metin = kodla(veri);
        if (!metin)
            co_return false;
    } else {
        auto kutu = std::make_shared<Json>(std::move(veri));
        uret = [kutu] {
            return std::move(*kutu);
        };
    }
    co_return co_await yazZinciri(durum_, std::move(ad), hedef, std::move(uret), std::move(metin));
}

QCoro::Task<> KasaDosyaDepo::yazUret(QString ad, std::function<Json()> uret) {
    const QString hedef = yol(ad);
    if (hedef.isEmpty())
        co_return;
    std::optional<QByteArray> metin; // made in the job
    co_await yazZinciri(durum_, std::move(ad), hedef, std::move(uret), std::move(metin));
}

QCoro::Task<bool> KasaDosyaDepo::yazZinciri(std::shared_ptr<Durum> durum, QString ad, QString yol,
                                            std::function<Json()> uret, std::optional<QByteArray> metin) {
    // Taken in call order (a task runs up to its first wait at once), so the chain keeps it.
    QPromise<void> bitti;
    bitti.start();
    QFuture<void> onceki = bitmis();
    if (auto it = durum->zincirler.constFind(ad); it != durum->zincirler.constEnd())
        onceki = it->bitis;
    const quint64 no = ++durum->sayac;
    durum->zincirler.insert(ad, {no, bitti.future()});

    if (!onceki.isFinished())
        co_await onceki;
    bool yazildi = false;
    if (metin) {
        yazildi = dosyayaYaz(yol, *metin);
    } else {
        // The catalogue can hold thousands of products: encoding and writing it would hold up
        // a frame, so it runs as a job of the background pool.
        auto is = [yol, uret = std::move(uret)]() -> bool {
            const std::optional<QByteArray> m = kodla(uret());
            return m && dosyayaYaz(yol, *m);
        };
        QFuture<bool> sonuc = QtConcurrent::run(arkaPlanHavuzu(), std::move(is));
        yazildi = co_await sonuc;
    }
    bitti.finish();
    if (auto it = durum->zincirler.find(ad); it != durum->zincirler.end() && it->no == no)
        durum->zincirler.erase(it);
    co_return yazildi;
}

std::unique_ptr<KasaYerelDepo> KasaYerelDepo::olustur(Kapsayici &) {
    return KasaDosyaDepo::varsayilan();
}

KasaYerelDepo &kasaYerelDepoProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaYerelDepo>();
}

} // namespace tarvix
