/*
 * Keeps the upload queue in memory, mirrors it to a JSON file and runs the loop that works through
 * it one item at a time. The recording side adds an item with kayitBasladi and releases it with
 * kayitBitti; changes that may let an upload start end in tetikle, which starts dongu or asks the
 * running one for another pass. dongu picks items with siradaki, awaits isle for each, and arms a
 * timer for the nearest retry when none is due. gecici, yeniBolum and kalici write an item's next
 * state through yaz. yukle has to come before anything that saves, because kaydet replaces the
 * file with what is in memory.
 */
#include "app/ekranlar/paketleme/video_yukleyici.h"

#include "app/core/is_havuzlari.h"
#include "app/core/kripto.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/paketleme/pk_video.h"
#include "app/tarvix_shared/core/json.h"
#include "platform/ozel_klasor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

void logla(const QString &metin) {
    qDebug().noquote() << "[paketleme-kuyruk]" << metin;
}

// Gives two digits per byte: rastgeleHex(3) yields the six that dosyaGecerli expects at the end of
// a file name.
QString rastgeleHex(int bayt) {
    QByteArray b(bayt, '\0');
    QRandomGenerator::system()->generate(b.begin(), b.end());
    return QString::fromLatin1(b.toHex());
}

// A missing file, a folder and an empty file all give 0, which the callers treat as no recording.
qint64 dosyaBoyu(const QString &yol) {
    const QFileInfo f(yol);
    return f.exists() && f.isFile() ? f.size() : 0;
}

} // namespace

std::chrono::seconds geriCekilme(qint64 n) {
    // Counts below 1 are taken as 1, and the cap of 10 keeps the shift small however long the
    // failures go on. n = 1 gives 5 << 0 = 5 s, n = 7 gives 320 s, and n = 8 gives 640, cut to 600
    // s.
    const qint64 k = std::min<qint64>(std::max<qint64>(n, 1) - 1, 10);
    return std::chrono::seconds(std::min<qint64>(5LL << k, 600));
}

QCoro::Task<QString> dosyaOzeti(QString yol) {
    QFuture<QString> is = QtConcurrent::run(arkaPlanHavuzu(), [yol] {
        QString ozet = kripto::sha256Dosyasi(yol);
        // A pool thread outlives the library's own clean-up at exit.
        kripto::parcacikDurumunuBirak();
        return ozet;
    });
    co_return co_await is;
}

VideoYukleyici::VideoYukleyici(PaketlemeIstemci &istemci, QString klasor, QObject *ust)
    : QObject(ust), istemci_(istemci), klasor_(std::move(klasor)), ozetci_(dosyaOzeti),
      saat_([] { return QDateTime::currentDateTime(); }) {
    yazici_.setMaxThreadCount(1);
    uyandirici_.setSingleShot(true);
    connect(&uyandirici_, &QTimer::timeout, this, &VideoYukleyici::tetikle);
}

VideoYukleyici::~VideoYukleyici() {
    kapat();
    // The last save lands before the uploader goes.
    yazici_.waitForDone();
}

QString VideoYukleyici::kuyrukDosyasi() const {
    return klasor_ + QStringLiteral("/kuyruk.json");
}

KuyrukGorunumu VideoYukleyici::gorunum() const {
    return {.ogeler = ogeler_, .aktifId = aktifId_, .duraklatma = duraklatma_, .yuklenen = yuklenen_};
}

void VideoYukleyici::parcaBoyutuAyarla(qint64 bayt) {
    // A request for 100000 becomes 262144, and one for 2000000 becomes 1572864.
    parcaBoyutu_ = std::clamp(bayt, kEnKucukParca, kParcaBoyutu);
}

bool VideoYukleyici::dosyaGecerli(const QString &yol) const {
    static const QRegularExpression ad(QStringLiteral("^pk_\\d+_\\d+_\\d{8}_\\d{6}_\\d+_[0-9a-f]{6}\\.mp4$"));
    const QFileInfo f(yol);
    if (!f.isAbsolute() || !ad.match(f.fileName()).hasMatch() || f.isSymLink())
        return false;
    const QString klasor = QFileInfo(klasor_).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; without the emptiness test a
    // missing folder would equal a missing parent and the path would pass.
    return !klasor.isEmpty() && QFileInfo(f.absolutePath()).canonicalFilePath() == klasor;
}

void VideoYukleyici::bildir() {
    // An exception from a directly connected slot stops here, so the caller's remaining steps,
    // such as dongu arming its timer, still run.
    try {
        Q_EMIT degisti();
    } catch (...) {
    }
}

// The whole list is turned into text on the calling thread, and the writer gets only copies of
// path and text, so the list may change while the write is under way. No member is touched after
// the wait, hence no QPointer. A failed write is only logged; the next save writes every item
// again.
QCoro::Task<> VideoYukleyici::kaydet() {
    const QString yol = kuyrukDosyasi();
    Json ogeler = Json::array();
    for (const KuyrukOgesi &o : ogeler_)
        ogeler.push_back(o.toJson());
    const QByteArray metin =
        QByteArray::fromStdString(Json{{"surum", 1}, {"ogeler", std::move(ogeler)}}.dump());
    QFuture<QString> is = QtConcurrent::run(&yazici_, [yol, metin] {
        QString hata;
        return ozelDosyayiDegistir(yol, metin, &hata) ? QString() : hata;
    });
    if (const QString hata = co_await is; !hata.isEmpty())
        logla(QStringLiteral("kuyruk yazılamadı: ") + hata);
}

void VideoYukleyici::kaydetBeklemeden() {
    // The dropped task still runs to its end: a QCoro task starts at once and does not need its
    // Task object to go on.
    kaydet();
}

void VideoYukleyici::yaz(const KuyrukOgesi &o) {
    for (KuyrukOgesi &e : ogeler_)
        if (e.id == o.id) {
            e = o;
            kaydetBeklemeden();
            bildir();
            return;
        }
}

// Returns a copy, so cikar and kayitIptal can still read the file path after removing the item
// from the list.
std::optional<KuyrukOgesi> VideoYukleyici::bul(const QString &id) const {
    for (const KuyrukOgesi &o : ogeler_)
        if (o.id == id)
            return o;
    return std::nullopt;
}

void VideoYukleyici::dosyaSil(const QString &yol) const {
    // Never through a link, never outside the video folder.
    if (!dosyaGecerli(yol)) {
        logla(QStringLiteral("dosya silinmedi (") + yol + QStringLiteral("): video klasöründe değil"));
        return;
    }
    QFile f(yol);
    if (f.exists() && !f.remove())
        logla(QStringLiteral("dosya silinemedi (") + yol + QStringLiteral("): ") + f.errorString());
}

QCoro::Task<> VideoYukleyici::yukle() {
    if (yuklendi_)
        co_return;
    // Set before the first wait, so a second call made meanwhile does not add the items twice.
    yuklendi_ = true;
    QPointer<VideoYukleyici> ben(this);
    if (!ozelKlasoruHazirla(klasor_)) {
        logla(QStringLiteral("kuyruk okunamadı: video klasörü hazırlanamadı: ") + klasor_);
    } else if (const DosyaIcerigi icerik = dosyaIcerigiOku(kuyrukDosyasi()); !icerik.hata.isEmpty()) {
        logla(QStringLiteral("kuyruk okunamadı: ") + icerik.hata);
    } else if (icerik.var) {
        const Json kok = jsonOku(icerik.icerik.toStdString());
        const Json *liste = kok.is_object() && kok.contains("ogeler") ? &kok["ogeler"] : nullptr;
        if (!liste || !liste->is_array()) {
            logla(QStringLiteral("kuyruk okunamadı: ogeler listesi yok"));
        } else {
            const QDateTime an = simdi();
            for (const Json &e : *liste) {
                const std::optional<KuyrukOgesi> o = KuyrukOgesi::fromJson(e, an);
                // Entries that cannot be read are skipped, and of two with the same id the first
                // stays.
                if (!o || bul(o->id))
                    continue;
                // A planted item may point anywhere: only a part of ours in the video folder is
                // uploaded, and later deleted.
                if (!dosyaGecerli(o->dosya) || QFileInfo(o->dosya).completeBaseName() != o->id) {
                    logla(QStringLiteral("kuyruk öğesi atıldı (video klasöründe değil): ") + o->dosya);
                    continue;
                }
                ogeler_ << *o;
            }
        }
    }
    // What a stopped program left behind.
    for (KuyrukOgesi &o : ogeler_) {
        // An interrupted recording with at least one byte is queued for upload and marked yarim;
        // with nothing on the disk it becomes a permanent failure.
        if (o.durum == KuyrukDurumu::kayitta) {
            const qint64 boy = dosyaBoyu(o.dosya);
            o = boy >= 1 ? o.copyWith({.boyut = boy,
                                       .durum = KuyrukDurumu::bekliyor,
                                       .sonHata = QString(),
                                       .yarim = true})
                         : o.copyWith({.boyut = 0,
                                       .durum = KuyrukDurumu::kalici,
                                       .sonHata = QStringLiteral(
                                           "Kayıt sürerken uygulama kapandı; video dosyası oluşmadı."),
                                       .yarim = true});
        } else if (o.durum == KuyrukDurumu::yukleniyor) {
            o = o.copyWith({.durum = KuyrukDurumu::bekliyor});
        }
    }
    co_await kaydet();
    if (!ben)
        co_return;
    bildir();
}

void VideoYukleyici::firmaAyarla(std::optional<qint64> firma) {
    // Binding the same company again changes nothing, so the "oturum" pause is lifted only by a
    // real change, for example 5, then none, then 5. Other pauses stay in place.
    if (firma == firmaId_)
        return;
    firmaId_ = firma;
    if (firma && duraklatma_ == QLatin1String("oturum"))
        duraklatma_.clear();
    bildir();
    if (firma)
        tetikle();
}

void VideoYukleyici::tetikle() {
    if (kapali_)
        return;
    // Only one loop runs at a time; a call during a run just leaves a note for it. The flag is set
    // before dongu is called because the coroutine runs at once up to its first wait, and may even
    // finish and clear the flag within the call.
    if (calisiyor_) {
        yeniden_ = true;
        return;
    }
    calisiyor_ = true;
    dongu();
}

void VideoYukleyici::kapat() {
    // From here on tetikle does nothing, no timer is armed and dongu takes no further item.
    kapali_ = true;
    uyandirici_.stop();
}

// Takes the oldest item of the bound company that is waiting or whose retry time has come; a
// failed item without a time is due at once. The strict comparison lets the earlier list entry win
// when creation times are equal.
std::optional<KuyrukOgesi> VideoYukleyici::siradaki() const {
    if (!firmaId_)
        return std::nullopt;
    const QDateTime an = simdi();
    std::optional<KuyrukOgesi> secilen;
    for (const KuyrukOgesi &o : ogeler_) {
        if (o.firmaId != *firmaId_)
            continue;
        const bool uygun = o.durum == KuyrukDurumu::bekliyor ||
                           (o.durum == KuyrukDurumu::hata && (!o.sonrakiDeneme || *o.sonrakiDeneme <= an));
        if (uygun && (!secilen || o.olusturma < secilen->olusturma))
            secilen = o;
    }
    return secilen;
}

void VideoYukleyici::uyandiriciKur() {
    uyandirici_.stop();
    if (kapali_ || !firmaId_ || !duraklatma_.isEmpty())
        return;
    std::optional<QDateTime> en;
    for (const KuyrukOgesi &o : ogeler_)
        if (o.firmaId == *firmaId_ && o.durum == KuyrukDurumu::hata && o.sonrakiDeneme &&
            (!en || *o.sonrakiDeneme < *en))
            en = o.sonrakiDeneme;
    if (!en)
        return;
    // The extra 50 ms puts the wake-up just past the due time, so siradaki finds the item ready: a
    // retry due in 5 s fires after 5050 ms. A time already past gives 0, and very long waits are
    // cut to what the timer's int can hold.
    const qint64 ms = std::max<qint64>(0, simdi().msecsTo(*en) + 50);
    uyandirici_.start(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
}

QCoro::Task<> VideoYukleyici::dongu() {
    QPointer<VideoYukleyici> ben(this);
    uyandirici_.stop();
    do {
        yeniden_ = false;
        while (!kapali_ && duraklatma_.isEmpty()) {
            const std::optional<KuyrukOgesi> o = siradaki();
            if (!o)
                break;
            // isle has to leave the item in another state, set a later retry time or pause the
            // queue; otherwise siradaki would return the same item again immediately.
            co_await isle(*o);
            if (!ben)
                co_return;
        }
    } while (yeniden_ && !kapali_ && duraklatma_.isEmpty());
    // Cleared before the notification, so a slot that calls tetikle starts a new loop instead of
    // leaving a note nobody reads.
    calisiyor_ = false;
    aktifId_.reset();
    bildir();
    uyandiriciKur();
    Q_EMIT donguBitti();
}

bool VideoYukleyici::devamEdebilir(const KuyrukOgesi &o) const {
    // With no company bound, firmaId_ is empty and equals no item's company, so unbinding also
    // stops the work.
    return !kapali_ && duraklatma_.isEmpty() && firmaId_ == o.firmaId;
}

void VideoYukleyici::kalici(const KuyrukOgesi &o, const QString &metin) {
    yaz(o.copyWith({.durum = KuyrukDurumu::kalici, .sonHata = metin}));
}

// A passing failure: the count rises even when the caller gives its own wait in bekle, which
// replaces only the length of this one. In the nested optional the outer layer says the field is
// being set and the inner one holds its value, so an empty inner one clears the time.
void VideoYukleyici::gecici(const KuyrukOgesi &o, const QString &metin,
                            std::optional<std::chrono::seconds> bekle) {
    const qint64 n = o.deneme + 1;
    const std::chrono::seconds sure = bekle ? *bekle : geriCekilme(n);
    yaz(o.copyWith({.deneme = n,
                    .durum = KuyrukDurumu::hata,
                    .sonHata = metin,
                    .sonrakiDeneme = std::optional<std::optional<QDateTime>>(
                        std::in_place, simdi().addSecs(sure.count()))}));
}

// Starts the upload over from offset 0 under a fresh reference, forgetting the server video and
// the digest. The first two calls for an item do this; the third makes it permanent. The
// reference's suffix is "r", the count and four random hex digits, so no two rounds share it.
// tekrarDene sets the count back to 0.
void VideoYukleyici::yeniBolum(const KuyrukOgesi &o, const QString &metin) {
    const qint64 n = o.eksikSayisi + 1;
    if (n > 2) {
        yaz(o.copyWith({.durum = KuyrukDurumu::kalici, .eksikSayisi = n, .sonHata = metin}));
        return;
    }
    yaz(o.copyWith({.durum = KuyrukDurumu::bekliyor,
                    .eksikSayisi = n,
                    .gonderilen = 0,
                    .ref = refUret(o.id, QStringLiteral("r") + QString::number(n) + rastgeleHex(2)),
                    .sha256 = QString(),
                    .sonHata = metin,
                    .videoId = std::optional<std::optional<qint64>>(std::in_place)}));
}

QString VideoYukleyici::yeniDosyaYolu(qint64 firmaId, qint64 kayitId, qint64 sira) const {
    // One reading of the clock serves both date and time, so midnight cannot fall between them.
    // The name must keep matching the pattern in dosyaGecerli, or kayitBasladi refuses it.
    const QDateTime an = simdi();
    return klasor_ + QStringLiteral("/pk_%1_%2_%3_%4_%5_%6.mp4")
                         .arg(firmaId)
                         .arg(kayitId)
                         .arg(an.toString(QStringLiteral("yyyyMMdd")), an.toString(QStringLiteral("HHmmss")))
                         .arg(sira)
                         .arg(rastgeleHex(3));
}

QCoro::Task<KuyrukOgesi> VideoYukleyici::kayitBasladi(QString alici, QString cozunurluk, QString dosya,
                                                      qint64 firmaId, QString kamera, qint64 kayitId,
                                                      qint64 kullaniciId, QString siparisNo, qint64 sira) {
    ozelKlasoruHazirla(klasor_);
    // Thrown before the list is touched; the caller sees it when awaiting the task.
    if (!dosyaGecerli(dosya))
        throw std::invalid_argument("video dosyası video klasöründe değil");
    const QString id = QFileInfo(dosya).completeBaseName();
    KuyrukOgesi o{.id = id,
                  .ref = refUret(id),
                  .firmaId = firmaId,
                  .kullaniciId = kullaniciId,
                  .kayitId = kayitId,
                  .dosya = dosya,
                  .sira = sira,
                  .durum = KuyrukDurumu::kayitta,
                  .siparisNo = siparisNo,
                  .alici = alici,
                  .kamera = kamera,
                  .cozunurluk = cozunurluk,
                  .olusturma = simdi()};
    // The item is listed and saved while the recording still runs, so that after a kill yukle
    // finds it as kayitta and can recover the file.
    if (!bul(id))
        ogeler_ << o;
    QPointer<VideoYukleyici> ben(this);
    co_await kaydet();
    if (ben)
        bildir();
    co_return o;
}

QCoro::Task<> VideoYukleyici::kayitBitti(QString id, QString cozunurluk, qint64 sureSn,
                                         std::optional<qint64> videoId) {
    const std::optional<KuyrukOgesi> o = bul(id);
    if (!o)
        co_return;
    const qint64 boy = dosyaBoyu(o->dosya);
    // The final size decides: a file with content becomes ready for upload, an empty or missing
    // one a permanent failure. The video id and the resolution replace the stored ones only when
    // the caller supplies them.
    KuyrukOgesi yeni = boy > 0
                           ? o->copyWith({.boyut = boy, .durum = KuyrukDurumu::bekliyor, .sureSn = sureSn})
                           : o->copyWith({.durum = KuyrukDurumu::kalici,
                                          .sonHata = QStringLiteral("Kamera video dosyası üretmedi."),
                                          .sureSn = sureSn});
    if (boy > 0) {
        if (videoId)
            yeni.videoId = videoId;
        if (!cozunurluk.isEmpty())
            yeni.cozunurluk = cozunurluk;
    }
    for (KuyrukOgesi &e : ogeler_)
        if (e.id == id)
            e = yeni;
    co_await kaydetVeIlerle();
}

QCoro::Task<> VideoYukleyici::kaydetVeIlerle() {
    QPointer<VideoYukleyici> ben(this);
    co_await kaydet();
    if (!ben)
        co_return;
    bildir();
    tetikle();
}

QCoro::Task<> VideoYukleyici::kayitIptal(QString id) {
    const std::optional<KuyrukOgesi> o = bul(id);
    if (!o)
        co_return;
    // Taken off the list before the wait, so the loop cannot pick it up while the save is running.
    ogeler_.removeIf([&id](const KuyrukOgesi &e) { return e.id == id; });
    // A file with content stays on the disk: only an empty one goes.
    if (QFileInfo f(o->dosya); f.exists() && f.isFile() && f.size() == 0)
        dosyaSil(o->dosya);
    QPointer<VideoYukleyici> ben(this);
    co_await kaydet();
    if (ben)
        bildir();
}

QCoro::Task<> VideoYukleyici::tekrarDene(std::optional<QString> id) {
    // Without an id this covers every item except those being recorded or uploaded. deneme is
    // kept, so the next passing failure waits according to the old count.
    for (KuyrukOgesi &o : ogeler_)
        if ((!id || o.id == *id) && (o.durum == KuyrukDurumu::hata || o.durum == KuyrukDurumu::kalici ||
                                     o.durum == KuyrukDurumu::bekliyor))
            o = o.copyWith({.durum = KuyrukDurumu::bekliyor,
                            .eksikSayisi = 0,
                            .sonrakiDeneme = std::optional<std::optional<QDateTime>>(std::in_place)});
    // The "oturum" pause stays, because retrying does not renew a session; only firmaAyarla lifts
    // it.
    if (duraklatma_ != QLatin1String("oturum"))
        duraklatma_.clear();
    co_await kaydetVeIlerle();
}

QCoro::Task<> VideoYukleyici::cikar(QString id) {
    const std::optional<KuyrukOgesi> o = bul(id);
    // An item being recorded or worked on by the loop is refused, since its file is still in use.
    // Otherwise the file goes even when it has content, unlike in kayitIptal.
    if (!o || o->durum == KuyrukDurumu::kayitta || aktifId_ == id)
        co_return;
    ogeler_.removeIf([&id](const KuyrukOgesi &e) { return e.id == id; });
    dosyaSil(o->dosya);
    QPointer<VideoYukleyici> ben(this);
    co_await kaydet();
    if (ben)
        bildir();
}

} // namespace tarvix
