/*
 * Asks the update service for a newer version, and downloads, verifies and installs one. denetle
 * builds the query and turns the answer into a GuncellemeBilgisi, which the caller later hands to
 * indirVeKur. There the archive goes to a ".part" file, is read into memory, checked against
 * digest and signature, and passed from memory to KurulumDuzeni, after which the program exits.
 * Both are coroutines and the service can be destroyed while they wait, so they test a QPointer
 * before touching members again. Hashing and unpacking run on the background pool, and mesgul_
 * admits one installation at a time.
 */
#include "app/guncelleme/guncelleme_servisi.h"

#include "app/core/is_havuzlari.h"
#include "app/core/kripto.h"
#include "app/guncelleme/guncelleme_imzasi.h"
#include "app/guncelleme/guncelleme_istemcisi.h"
#include "app/guncelleme/guncelleme_kurulumu.h"
#include "app/tarvix_shared/core/api/api_taban_url.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/ozel_klasor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>

#ifndef TARVIX_GUNCELLEME_KANALI
#error "TARVIX_GUNCELLEME_KANALI is set by app/guncelleme/CMakeLists.txt"
#endif

namespace tarvix {

namespace {

const QString kEksikBilgi = QStringLiteral(
    "Güncelleme bilgisi eksik geldi; dosya doğrulanamayacağı için uygulama içinden kurulamaz. Kurulum "
    "dosyasını tarayıcıdan indirebilirsiniz.");
const QString kOzetTutmuyor = QStringLiteral(
    "İndirilen dosyanın doğrulaması başarısız oldu (özet tutmuyor). Dosya silindi, güncelleme kurulmadı.");
// Ed25519 tells only that the signature does not fit these bytes and this key; the message names
// the causes, the commonest first for a trial: an archive signed by another build's key.
const QString kImzaYok = QStringLiteral(
    "İndirilen dosyanın imzası doğrulanamadı: dosya bu programın güvendiği anahtarla imzalanmamış "
    "(imzası yok, başka bir anahtarla imzalanmış ya da imzalandıktan sonra değişmiş). Dosya silindi, "
    "güncelleme kurulmadı.");
const QString kDuzenDisi =
    QStringLiteral("Bu kurulum uygulama içinden güncellenemiyor. Yeni sürümü tarayıcıdan indirebilirsiniz.");

// A signature is 64 bytes raw or 88 characters in base64, so this leaves ample room while bounding
// what is held in memory.
constexpr qint64 kEnBuyukImza = 4096;

// exists follows links and is false for a dangling one, hence the separate link test. remove
// deletes the link, not its target.
void sil(const QString &yol) {
    if (QFileInfo(yol).isSymLink() || QFileInfo::exists(yol))
        QFile::remove(yol);
}

// Every download of an earlier run: partial files, signatures and archives.
void eskileriTemizle(const QString &klasor) {
    const QDir dizin(klasor);
    const QStringList adlar = dizin.entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &ad : adlar)
        if (ad.endsWith(QLatin1String(".part")) || ad.endsWith(QLatin1String(".sig")) ||
            (ad.startsWith(QLatin1String("Tarvix-")) && ad.endsWith(QLatin1String(".tar.gz"))))
            sil(dizin.filePath(ad));
}

// The result of dogrula, passed back from the pool thread. Read the flags in order: okumaHatasi
// has meaning only when okundu is false, and imzaGecerli can be true only when ozetTutuyor is.
struct Dogrulama {
    bool okundu = false;
    QString okumaHatasi;
    bool ozetTutuyor = false;
    bool imzaGecerli = false;
    // To be used only when imzaGecerli is true: a failed read can leave part of the file here.
    QByteArray veri;
};

// Reads the downloaded file once and checks exactly those bytes: what is unpacked later is this
// copy in memory, never the file again, which something else could have changed in between.
Dogrulama dogrula(const QString &yol, const QString &ozet, const QByteArray &anahtar,
                  const QByteArray &imza) {
    Dogrulama d;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        d.okumaHatasi = dosya.errorString();
        return d;
    }
    d.veri = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError) {
        d.okumaHatasi = dosya.errorString();
        return d;
    }
    d.okundu = true;
    // An exact text comparison: ozet must have the form sha256Onaltilik gives, letter case
    // included.
    d.ozetTutuyor = QString::fromLatin1(sha256Onaltilik(d.veri)) == ozet;
    if (d.ozetTutuyor) {
        d.imzaGecerli = kripto::ed25519Dogrula(anahtar, d.veri, imza);
        // This runs on the background pool, whose threads end only after the library's clean-up.
        kripto::parcacikDurumunuBirak();
    }
    // A refused archive is dropped at once, so its bytes neither travel back to the caller nor
    // occupy memory.
    if (!d.imzaGecerli)
        d.veri.clear();
    return d;
}

QByteArray imzaCoz(const QByteArray &govde) {
    // The raw form is tested before any trimming, because a raw signature may begin or end with a
    // byte that looks like white space.
    if (govde.size() == 64)
        return govde;
    const QByteArray::FromBase64Result cozulen =
        QByteArray::fromBase64Encoding(govde.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    // Anything that doesn't decode to exactly 64 bytes becomes an empty array, the same value a
    // failed download gives.
    return cozulen && cozulen.decoded.size() == 64 ? cozulen.decoded : QByteArray();
}

} // namespace

GuncellemeServisiAyarlari GuncellemeServisiAyarlari::varsayilan() {
    GuncellemeServisiAyarlari a;
    a.apiTabanUrl = tarvix::apiTabanUrl();
    a.hostlar = izinliGuncellemeHostlari();
    a.acikAnahtar = yerlesikGuncellemeAnahtari();
    const QString gecici = ozelGeciciKlasor();
    // An empty folder is kept empty instead of becoming a relative "guncelleme" path, and
    // indirVeKur then refuses to start.
    a.calismaKlasoru = gecici.isEmpty() ? QString() : QDir(gecici).filePath(QStringLiteral("guncelleme"));
    // applicationDirPath needs an application object. Without one the folder stays empty and no
    // installation layout is found.
    a.programKlasoru = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    a.cikis = [] {
        QCoreApplication::exit(0);
    };
    return a;
}

GuncellemeServisi::GuncellemeServisi(QObject *ust)
    : GuncellemeServisi(GuncellemeServisiAyarlari::varsayilan(), ust) {}

// The client is built from ayarlar_, not from the parameter, which has been moved from by then.
// This needs ayarlar_ to be declared before istemci_, since members are initialised in declaration
// order.
GuncellemeServisi::GuncellemeServisi(GuncellemeServisiAyarlari ayarlar, QObject *ust)
    : QObject(ust), ayarlar_(std::move(ayarlar)), istemci_(new GuncellemeIstemcisi(ayarlar_.hostlar, this)) {}

GuncellemeServisi::~GuncellemeServisi() = default;

// Version 0.9.0 gives "Tarvix-Beta-0.9.0-linux.tar.gz". eskileriTemizle recognises old archives by
// the "Tarvix-" start and ".tar.gz" end, so a change here must keep both or change them there.
QString GuncellemeServisi::arsivAdi(const QString &surum) {
    return QStringLiteral("Tarvix-Beta-") + KurulumDuzeni::temizAd(surum) + QStringLiteral("-linux.tar.gz");
}

// With hataFirlat a failure is thrown as GuncellemeHatasi; without it the caller gets an empty
// GuncellemeBilgisi. The empty value is also the result when the service is destroyed during the
// request.
QCoro::Task<GuncellemeBilgisi> GuncellemeServisi::denetle(bool hataFirlat) {
    QPointer<GuncellemeServisi> ben(this);
    QUrl adres = ayarlar_.apiTabanUrl;
    // setPath replaces whatever path the base address had, it doesn't append to it.
    adres.setPath(QString::fromLatin1(kYol));
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("platform"), QStringLiteral("linux"));
    sorgu.addQueryItem(QStringLiteral("version"), ayarlar_.uygulamaSurumu);
    sorgu.addQueryItem(QStringLiteral("kanal"), QStringLiteral(TARVIX_GUNCELLEME_KANALI));
    adres.setQuery(sorgu);
    adres.setFragment(QString());
    GuncellemeIstegi istek;
    istek.adres = adres;
    // The check goes to the API host even when the update hosts name others.
    QStringList hostlar = ayarlar_.hostlar;
    hostlar << adres.host();
    // A client of its own for this request: the widened host list must not reach istemci_, which
    // downloads the archives.
    GuncellemeIstemcisi *istemci = new GuncellemeIstemcisi(hostlar, this);
    const GuncellemeIstemciYaniti yanit = co_await istemci->getir(istek);
    // The client is a child of the service and goes with it, so this test has to precede
    // deleteLater.
    if (!ben)
        co_return GuncellemeBilgisi{};
    istemci->deleteLater();
    if (!yanit.basarili) {
        if (hataFirlat)
            throw GuncellemeHatasi(QStringLiteral("Güncelleme sunucusuna ulaşılamadı."));
        co_return GuncellemeBilgisi{};
    }
    const Json govde = jsonOku(std::string_view(yanit.govde.constData(), size_t(yanit.govde.size())));
    // The answer is judged with the update hosts alone, without the API host added for the
    // request.
    const std::optional<GuncellemeBilgisi> bilgi =
        guncellemeYanitiOku(govde, ben->ayarlar_.uygulamaSurumu, ben->ayarlar_.hostlar);
    if (!bilgi) {
        if (hataFirlat)
            throw GuncellemeHatasi(QStringLiteral("Güncelleme sunucusu geçerli yanıt vermedi."));
        co_return GuncellemeBilgisi{};
    }
    co_return *bilgi;
}

QCoro::Task<> GuncellemeServisi::indirVeKur(GuncellemeBilgisi bilgi, IlerlemeBildirimi ilerleme) {
    // This and the busy test come before mesgul_ is set, so a refused second call leaves the flag
    // of the running installation alone.
    if (!bilgi.kurulabilir(ayarlar_.hostlar))
        throw GuncellemeHatasi(kEksikBilgi);
    if (mesgul_)
        throw GuncellemeHatasi(QStringLiteral("Güncelleme zaten indiriliyor."));
    mesgul_ = true;
    QPointer<GuncellemeServisi> ben(this);
    // A copy, because the later steps need these values even if the service is gone by then.
    const GuncellemeServisiAyarlari ayarlar = ayarlar_;
    // ilerleme is held by reference, and copies of bildir share that reference: they may be called
    // only while this coroutine is alive.
    const auto bildir = [&ilerleme](GuncellemeAsamasi asama, double oran, qint64 alinan, qint64 toplam) {
        if (ilerleme)
            ilerleme(GuncellemeIlerleme{asama, oran, alinan, toplam});
    };
    // Busy ends with every failure; on success the program ends while still busy.
    struct MesgulBitir {
        // The destructor also runs when an exception leaves the coroutine, so the throws below
        // need no reset of their own. The QPointer covers a service that has already been
        // destroyed.
        QPointer<GuncellemeServisi> servis;
        bool basarili = false;
        ~MesgulBitir() {
            if (servis && !basarili)
                servis->mesgul_ = false;
        }
    } bitir{ben};

    // Work folder.
    const QString klasor = ayarlar.calismaKlasoru;
    if (klasor.isEmpty() || !ozelKlasoruHazirla(klasor))
        throw GuncellemeHatasi(QStringLiteral("Geçici klasör oluşturulamadı: ") + klasor);
    eskileriTemizle(klasor);
    const QString dosyaYolu = QDir(klasor).filePath(arsivAdi(bilgi.surum));
    const QString parcaYolu = dosyaYolu + QStringLiteral(".part");
    sil(parcaYolu);
    sil(dosyaYolu);

    // Download.
    bildir(GuncellemeAsamasi::indiriliyor, 0.0, 0, bilgi.dosyaBoyutu);
    auto parca = std::make_unique<QFile>(parcaYolu);
    // NewOnly fails if the name exists, even as a link, so the download can't land in a file
    // placed there since the removal above.
    if (!parca->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString neden = parca->errorString();
        throw GuncellemeHatasi(QStringLiteral("İndirme başarısız: ") + neden);
    }
    parca->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    GuncellemeIstegi istek;
    istek.adres = QUrl(bilgi.indirmeAdresi, QUrl::StrictMode);
    istek.kabul = QByteArrayLiteral("application/octet-stream, */*");
    istek.alim = ayarlar.indirmeAlimi;
    istek.enFazlaBayt = kEnBuyukArsiv;
    // A borrowed pointer: parca must outlive the request, and is closed only after it.
    istek.hedef = parca.get();
    const qint64 duyurulan = bilgi.dosyaBoyutu;
    istek.ilerleme = [bildir, duyurulan](qint64 alinan, qint64 toplam) {
        // When the server names no total, the announced size stands in: 1048576 bytes received of
        // an announced 4194304 give 0.25. If more arrives than was announced, the ratio stays at
        // 1.0.
        if (toplam < 1)
            toplam = duyurulan;
        const double oran = toplam >= 1 ? std::clamp(double(alinan) / double(toplam), 0.0, 1.0) : 0.0;
        bildir(GuncellemeAsamasi::indiriliyor, oran, alinan, std::max<qint64>(0, toplam));
    };
    GuncellemeIstemcisi *istemci = istemci_;
    const GuncellemeIstemciYaniti yanit = co_await istemci->getir(istek);
    // Closing writes out what is still buffered, which has to happen before dogrula opens the file
    // by name.
    parca->close();
    if (!ben) {
        sil(parcaYolu);
        co_return;
    }
    if (!yanit.basarili) {
        sil(parcaYolu);
        // A status of 0 means there is no server answer to quote, so the message below speaks of
        // the connection.
        if (yanit.durum != 0)
            throw GuncellemeHatasi(
                QStringLiteral("İndirme başarısız (sunucu yanıtı %1). Biraz sonra tekrar deneyin.")
                    .arg(yanit.durum));
        throw GuncellemeHatasi(
            QStringLiteral("İndirme başarısız: internet bağlantınızı denetleyip tekrar deneyin."));
    }

    // Verify: the digest the check announced, then the signature beside the archive.
    bildir(GuncellemeAsamasi::dogrulaniyor, 1.0, 0, 0);
    GuncellemeIstegi imzaIstegi;
    // The address is extended as text: "x.tar.gz" becomes "x.tar.gz.sig".
    imzaIstegi.adres = QUrl(bilgi.indirmeAdresi + QStringLiteral(".sig"), QUrl::StrictMode);
    imzaIstegi.kabul = QByteArrayLiteral("application/octet-stream, */*");
    imzaIstegi.enFazlaBayt = kEnBuyukImza;
    const GuncellemeIstemciYaniti imzaYaniti = co_await istemci->getir(imzaIstegi);
    if (!ben) {
        sil(parcaYolu);
        co_return;
    }
    // A missing or malformed signature doesn't end the run here. It goes on as an empty one, so
    // that an unreadable file or a wrong digest is reported ahead of it.
    const QByteArray imza = imzaYaniti.basarili ? imzaCoz(imzaYaniti.govde) : QByteArray();
    const QString ozet = bilgi.ozet;
    const QByteArray anahtar = ayarlar.acikAnahtar;
    // The job captures copies only and nothing of the service, so it can finish after the service
    // is destroyed. The same holds for the installation job below.
    QFuture<Dogrulama> dogrulamaIsi = QtConcurrent::run(arkaPlanHavuzu(), [parcaYolu, ozet, anahtar, imza] {
        return dogrula(parcaYolu, ozet, anahtar, imza);
    });
    // From here to the next test of ben only locals are used, so the file is also cleaned up when
    // the service is gone.
    Dogrulama dogrulama = co_await dogrulamaIsi;
    if (!dogrulama.okundu) {
        sil(parcaYolu);
        throw GuncellemeHatasi(QStringLiteral("İndirme başarısız: ") + dogrulama.okumaHatasi);
    }
    if (!dogrulama.ozetTutuyor) {
        sil(parcaYolu);
        throw GuncellemeHatasi(kOzetTutmuyor);
    }
    if (!dogrulama.imzaGecerli) {
        if (anahtar.isEmpty())
            qWarning().noquote() << "[guncelleme] bu yapıda güncelleme anahtarı yok, hiçbir şey kurulmaz";
        sil(parcaYolu);
        throw GuncellemeHatasi(kImzaYok);
    }
    // QFile::rename doesn't overwrite an existing file, which is why dosyaYolu was removed before
    // the download.
    if (!QFile::rename(parcaYolu, dosyaYolu)) {
        sil(parcaYolu);
        throw GuncellemeHatasi(QStringLiteral("Kurulum dosyası hazırlanamadı: ") + dosyaYolu);
    }
    if (!ben) {
        sil(dosyaYolu);
        co_return;
    }

    // Install.
    const std::optional<KurulumDuzeni> duzen = KurulumDuzeni::bul(ayarlar.programKlasoru);
    if (!duzen) {
        sil(dosyaYolu);
        throw GuncellemeHatasi(kDuzenDisi);
    }
    bildir(GuncellemeAsamasi::baslatiliyor, 1.0, 0, 0);
    // Moved, and then shared by the job's capture, so the archive isn't duplicated in memory.
    const QByteArray arsiv = std::move(dogrulama.veri);
    const QString surum = bilgi.surum;
    const QString calisan = ayarlar.uygulamaSurumu;
    const KurulumDuzeni kurulum = *duzen;
    QFuture<std::optional<QString>> kurulumIsi =
        QtConcurrent::run(arkaPlanHavuzu(), [kurulum, arsiv, surum, calisan] {
            return kurulum.kurVeBaslat(arsiv, surum, calisan);
        });
    const std::optional<QString> kurulumHatasi = co_await kurulumIsi;
    // The installation reads the bytes in memory, so the file can go whatever the result was.
    sil(dosyaYolu);
    if (kurulumHatasi)
        throw GuncellemeHatasi(*kurulumHatasi);
    if (!ben)
        co_return;
    // Leaves mesgul_ set, so no second installation can begin during the pause before the exit.
    bitir.basarili = true;
    // The new copy waits for this one's lock; a short pause lets the last progress show first.
    QTimer bekleme;
    bekleme.setSingleShot(true);
    bekleme.setTimerType(Qt::PreciseTimer);
    bekleme.start(ayarlar.cikisGecikmesi);
    co_await bekleme;
    // The exit function comes from the local copy, but is called only while the service still
    // exists.
    if (ben && ayarlar.cikis)
        ayarlar.cikis();
}

GuncellemeServisi &guncellemeServisiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<GuncellemeServisi>();
}

} // namespace tarvix
