/*
 * Downloads invoice documents in bulk, as a ZIP of selected rows, as a ZIP of one month, or one by
 * one into a folder. fatSeciliIndir tries the server's ZIP first and offers the documents missing
 * from the server's cache to fatTekTekIndir, which runs them in order through fatSiraliIs and its
 * progress dialog. The month dialog makes its own request and stays open until the file is saved
 * or the user closes it. The work is done in coroutines on widgets that can vanish during a wait,
 * so QPointer guards are checked before such a widget is used again. Cancelling goes through an
 * HttpIptal token made for one step or request.
 */
#include "app/ekranlar/fatura/fat_toplu_indirme.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_belge_deposu.h"
#include "app/ekranlar/fatura/fat_belge_eylemleri.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/fatura/fat_pencereler.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/api/http_iptal.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace tarvix {

using namespace Tema::Palet;

namespace {

const QString kEksikAlt = QStringLiteral("ZIP'teki _eksik.txt dosyasına bakın.");

QString eksikMetni(qint64 eksik) {
    return QString::number(eksik) + QStringLiteral(" belge sunucu önbelleğinde yoktu");
}

// One step of the one-by-one fetch: the document from the cache or the integrator, written into
// the folder under its fatBelgeAdi name. The name is a bare one, so it stays in the folder; a link
// standing under that name is not written through.
QCoro::Task<> tekBelge(FatBelgeServisi *servis, FatKabuk kabuk, FatSatir satir, QString format,
                       QString klasor, std::shared_ptr<HttpIptal> iptal) {
    // The parameters are taken by value because the coroutine goes on using them after this wait,
    // when the caller's own objects may be gone. servis is a bare pointer and must outlive the
    // step.
    const FatBelge b = co_await servis->getir(satir.id, format, satir.belge.anahtar, satir.faturaNo, iptal);
    const QString yol = QDir(klasor).filePath(fatBelgeAdi(satir.faturaNo, satir.id, format));
    // Checked after the fetch, right before the write. The exception makes this one step fail with
    // its text shown to the user, and the job goes on with the next document.
    if (QFileInfo(yol).isSymLink())
        throw std::runtime_error("Klasörde aynı adlı bir bağlantı var; belge yazılmadı.");
    kabuk.dosyaYaz(yol, b.baytlar);
}

// Picks the text shown for a failed step. A plain runtime_error, such as the one tekBelge throws,
// keeps its own message; an ApiException and everything else is put into words by FatHata::den.
QString adimHatasi(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::runtime_error &r) {
        if (!dynamic_cast<const ApiException *>(&r))
            return QString::fromUtf8(r.what());
    } catch (...) {
    }
    return FatHata::den(e).message();
}

} // namespace

// ---- the sequential job ----

FatSiraliIsPenceresi::FatSiraliIsPenceresi(FatSiraliAdim adim, int adet, std::function<QString(int)> etiket,
                                           std::shared_ptr<std::optional<FatSiraliSonuc>> sonuc, QWidget *ust)
    : QWidget(ust), is_(std::move(adim)), adet_(std::max(0, adet)), etiket_(std::move(etiket)),
      sonucYeri_(std::move(sonuc)) {
    setObjectName(QStringLiteral("fat-sirali-is"));
    auto *dizi = dpxDikeyDuzen(this, 8);
    cubuk_ = new QProgressBar(this);
    // The bar counts in thousandths of the job, so it moves evenly for any number of steps.
    cubuk_->setRange(0, 1000);
    cubuk_->setTextVisible(false);
    cubuk_->setFixedHeight(6);
    dizi->addWidget(cubuk_);
    satir_ = fatYazi(QString(), 12.5, gri700, this);
    dizi->addWidget(satir_);
    hata_ = fatYazi(QString(), 12, kirmizi600, this);
    dizi->addWidget(hata_);
    iptal_ = new DpxDugme({.etiket = QStringLiteral("İptal")});
    iptal_->setObjectName(QStringLiteral("fat-sirali-iptal"));
    // The button is handed to the dialog's shell and is not a child of this widget, so its action
    // must not count on this widget still being there.
    QPointer<FatSiraliIsPenceresi> ben(this);
    iptal_->setEylem([ben] {
        if (ben)
            ben->durdur();
    });
    ciz();
}

// The index is zero-based and shown from one: adim_ 2 with adet_ 5 gives "3 / 5 · " and the step's
// label. Outside the range the text is empty and ciz hides the line.
QString FatSiraliIsPenceresi::satirMetni() const {
    if (adim_ < 0 || adim_ >= adet_)
        return {};
    return QString::number(adim_ + 1) + QStringLiteral(" / ") + QString::number(adet_) +
           QStringLiteral(" · ") + (etiket_ ? etiket_(adim_) : QString());
}

void FatSiraliIsPenceresi::ciz() {
    // Shows the steps already behind, failed ones included, not the running one: adim_ 2 of 5
    // gives 400 of 1000. The test on adet_ keeps an empty job from dividing by zero.
    cubuk_->setValue(adet_ > 0 && adim_ > 0 ? int(1000.0 * adim_ / adet_) : 0);
    satir_->setText(satirMetni());
    satir_->setVisible(!satir_->text().isEmpty());
    hata_->setText(durum_.hatali > 0
                       ? QString::number(durum_.hatali) + QStringLiteral(" adım başarısız: ") + durum_.sonHata
                       : QString());
    hata_->setVisible(durum_.hatali > 0);
    iptal_->setEtiket(durum_.iptalEdildi ? QStringLiteral("Durduruluyor…") : QStringLiteral("İptal"));
    iptal_->setEnabled(!durum_.iptalEdildi);
}

// Only asks for the stop; calistir ends the job and closes the dialog once the running step
// returns. A second press does nothing.
void FatSiraliIsPenceresi::durdur() {
    if (durum_.iptalEdildi)
        return;
    // Set before the token is cancelled, since calistir looks at this flag to tell a cancelled
    // step from a failed one.
    durum_.iptalEdildi = true;
    if (suren_)
        suren_->iptalEt();
    ciz();
}

// Runs the steps strictly one after another. A failed step is counted and the job goes on, except
// for the errors below that end it. The result is written and the dialog closed on every way out
// but one: when the widget is gone, nothing more is touched.
QCoro::Task<> FatSiraliIsPenceresi::calistir() {
    QPointer<FatSiraliIsPenceresi> ben(this);
    for (int i = 0; i < adet_ && !durum_.iptalEdildi; ++i) {
        adim_ = i;
        ciz();
        // A new token for each step, kept in suren_ so that durdur can reach the request that is
        // running at that moment.
        const std::shared_ptr<HttpIptal> iptal = HttpIptal::yeni();
        suren_ = iptal;
        // A copy in the coroutine's frame: if the dialog is destroyed during the wait, is_ goes
        // with it, but the callable and what it captured must last until the step has ended.
        const FatSiraliAdim is = is_;
        std::exception_ptr hata;
        try {
            co_await is(i, iptal);
        } catch (...) {
            // Only stored here, because the handling needs the check on ben first: after the wait
            // the members may no longer exist.
            hata = std::current_exception();
        }
        if (!ben)
            co_return;
        suren_.reset();
        // A step that finishes although "İptal" was pressed meanwhile still counts as done; the
        // loop's condition then ends the job.
        if (!hata) {
            ++durum_.tamam;
            continue;
        }
        if (durum_.iptalEdildi)
            break; // the cancelled step is not a failure
        ++durum_.hatali;
        const FatHata h = FatHata::den(hata);
        durum_.sonHata = adimHatasi(hata);
        ciz();
        // With a 401, a 403 or etkinDegil the remaining steps are not tried. The failure is
        // already counted, so the summary shows it.
        if (h.kod() == 401 || h.kod() == 403 || h.etkinDegil())
            break;
    }
    // The result must be in place before the dialog closes, because closing resumes fatSiraliIs,
    // which reads it.
    adim_ = adet_;
    *sonucYeri_ = durum_;
    dpxDiyalogKapat(this, true);
}

QCoro::Task<FatSiraliSonuc> fatSiraliIs(QWidget *baglam, FatSiraliAdim adim, int adet, QString baslik,
                                        std::function<QString(int)> etiket) {
    // Held by a shared pointer since it is read after the dialog has closed, when the widget that
    // filled it may be destroyed.
    auto sonuc = std::make_shared<std::optional<FatSiraliSonuc>>();
    auto *govde = new FatSiraliIsPenceresi(std::move(adim), adet, std::move(etiket), sonuc);
    auto *kabuk = new FatPencereKabugu({.baslik = baslik,
                                        .simge = Ikon{0xf019},
                                        .renk = mavi600,
                                        .govde = govde,
                                        .eylemler = {govde->iptalDugmesi()},
                                        .mesgul = true,
                                        .enFazlaGenislik = 420});
    kabuk->setObjectName(QStringLiteral("fat-sirali-kabuk"));
    QPointer<FatSiraliIsPenceresi> g = govde;
    // The steps start once the dialog's first frame is out.
    QTimer::singleShot(0, govde, [g] {
        if (g) {
            g->iptalDugmesi()->setFocus(Qt::OtherFocusReason);
            // The returned task is dropped on purpose: a QCoro task starts at once and runs on
            // without its handle. Its end is noticed through the dialog closing.
            g->calistir();
        }
    });
    co_await fatPencereAc(baglam, kabuk, false);
    // Stands when the dialog went away before calistir wrote a result: reported as cancelled,
    // whatever steps had been done.
    FatSiraliSonuc son;
    son.iptalEdildi = true;
    if (*sonuc)
        son = **sonuc;
    co_return son;
}

// ---- names ----

QString fatBugunEki(const QDate &bugun) {
    // Takes the dashes out for use in a file name; a day written as 2024-03-05 becomes 20240305.
    return crGun(bugun).remove(u'-');
}

// The server's name is used only after fatGuvenliAd has worked on it; when nothing is left of it,
// yedek is taken as it stands.
QString fatZipAdi(const QString &sunucuAdi, const QString &yedek) {
    const QString guvenli = fatGuvenliAd(sunucuAdi, QStringLiteral("zip"));
    return guvenli.isEmpty() ? yedek : guvenli;
}

// The month is padded to two digits so that the names sort by date: "gelen", 2024, 3 and "pdf"
// give "gelen-faturalar-2024-03-pdf.zip".
QString fatDonemZipAdi(const QString &yon, int yil, int ay, const QString &format) {
    return yon + QStringLiteral("-faturalar-") + QString::number(yil) + u'-' +
           QStringLiteral("%1").arg(ay, 2, 10, QChar(u'0')) + u'-' + format + QStringLiteral(".zip");
}

// ---- the selected rows ----

QCoro::Task<std::optional<FatSiraliSonuc>> fatTekTekIndir(QWidget *baglam, Kapsayici &oturum, QString format,
                                                          QList<FatSatir> satirlar) {
    QPointer<QWidget> ekran = baglam;
    FatKabuk kabuk = fatKabukProvider(oturum);
    const auto soru = kabuk.klasorSor;
    const QString baslik = QStringLiteral("Belgelerin kaydedileceği klasör");
    const std::optional<QString> klasor = co_await soru(baglam, baslik);
    // No value means that nothing was started, as no folder was chosen or the screen is gone. A
    // job that was started and then cancelled returns a result instead.
    if (!klasor || klasor->isEmpty() || !ekran)
        co_return std::nullopt;
    FatBelgeServisi *servis = &fatBelgeServisiProvider(oturum);
    const QString yer = *klasor;
    // Holds its own copy of the rows. The index is within range because fatSiraliIs is given the
    // size of this same list as the number of steps.
    FatSiraliAdim adim = [servis, kabuk, satirlar, format, yer](int i, std::shared_ptr<HttpIptal> iptal) {
        return tekBelge(servis, kabuk, satirlar.at(i), format, yer, std::move(iptal));
    };
    std::function<QString(int)> etiket = [satirlar](int i) {
        const FatSatir &s = satirlar.at(i);
        // An invoice without a number is shown by its id, such as "#42".
        return s.faturaNo.isEmpty() ? u'#' + QString::number(s.id) : s.faturaNo;
    };
    const QString isBasligi = QStringLiteral("Belgeler getiriliyor");
    const FatSiraliSonuc sonuc =
        co_await fatSiraliIs(baglam, std::move(adim), int(satirlar.size()), isBasligi, std::move(etiket));
    // The notice needs the screen, the result does not: it is returned even when the screen has
    // closed. A cancelled job still reports how many documents were saved, and of several errors
    // only the last one is shown.
    if (ekran) {
        QString alt = yer;
        if (sonuc.hatali > 0)
            alt += QStringLiteral(" · ") + QString::number(sonuc.hatali) +
                   QStringLiteral(" belge alınamadı: ") + sonuc.sonHata;
        dpxBildirim(ekran,
                    QString::number(sonuc.tamam) + QStringLiteral(" belge kaydedildi") +
                        (sonuc.iptalEdildi ? QStringLiteral(" (iptal edildi)") : QString()),
                    {.alt = alt, .hata = sonuc.hatali > 0});
    }
    co_return sonuc;
}

QCoro::Task<> fatSeciliIndir(QWidget *baglam, Kapsayici &oturum, qint64 sinir, QString format,
                             QList<FatSatir> satirlar) {
    if (satirlar.isEmpty())
        co_return;
    QPointer<QWidget> ekran = baglam;
    // Too large a selection is refused whole and not cut down: with a limit of 100, 101 rows give
    // the message and no request is sent.
    if (satirlar.size() > sinir) {
        const QString baslik = QStringLiteral("Çok fazla fatura seçildi");
        const QString metin = QStringLiteral("Tek seferde en çok ") + QString::number(sinir) +
                              QStringLiteral(" fatura indirilebilir.");
        co_await dpxHata(baglam, baslik, metin);
        co_return;
    }
    QList<qint64> idler;
    for (const FatSatir &s : satirlar)
        idler << s.id;
    FatIstemci *istemci = &fatIstemciProvider(oturum);
    std::function<QCoro::Task<FatDosya>(std::shared_ptr<HttpIptal>)> is =
        [istemci, idler, format](std::shared_ptr<HttpIptal> iptal) {
            return istemci->topluIndir(idler, format, std::move(iptal));
        };
    std::optional<FatDosya> dosya;
    std::exception_ptr hata;
    bool iptal = false;
    try {
        dosya = co_await fatBekle<FatDosya>(baglam, std::move(is), QStringLiteral("ZIP hazırlanıyor…"));
        // fatBekle returning no file without throwing means that the user cancelled; that ends
        // quietly, unlike an error.
        iptal = !dosya;
    } catch (...) {
        // C++ does not allow co_await inside a catch block, so the error is kept and its dialog is
        // shown further down.
        hata = std::current_exception();
    }
    if (iptal || !ekran)
        co_return;
    QList<qint64> eksik;
    if (dosya) {
        const QString yedek =
            QStringLiteral("faturalar-") + format + u'-' + fatBugunEki() + QStringLiteral(".zip");
        const QString ad = fatZipAdi(dosya->ad, yedek);
        co_await fatBaytKaydet(ekran, oturum, dosya->baytlar, ad);
        if (!ekran)
            co_return;
        // The ZIP is saved before the gaps are dealt with, so refusing the one-by-one fetch does
        // not cost the documents already received. When the server names the missing ids they are
        // offered below; when it gives only their number, a notice is all that can be shown.
        eksik = dosya->eksikIdler();
        if (eksik.isEmpty() && dosya->eksik() > 0)
            dpxBildirim(ekran, eksikMetni(dosya->eksik()), {.alt = kEksikAlt});
    } else {
        const FatHata h = FatHata::den(hata);
        // This code means that the documents are not in the server's cache, which the one-by-one
        // fetch can make up for, so it is not shown as an error. Other errors end here.
        if (h.sunucuKodu() != u"belge_yok") {
            const QString baslik = QStringLiteral("Belgeler indirilemedi");
            co_await dpxHata(ekran, baslik, h.message());
            co_return;
        }
        eksik = h.eksikIdler();
        // When the error names no ids, the whole selection is taken as missing.
        if (eksik.isEmpty())
            eksik = idler;
    }
    if (eksik.isEmpty() || !ekran)
        co_return;
    const QString soru = QString::number(eksik.size()) +
                         QStringLiteral(" belge sunucu önbelleğinde yok — tek tek getirilsin mi?");
    const QString aciklama =
        QStringLiteral("Belgeler entegratörden SIRAYLA alınır ve seçeceğiniz klasöre kaydedilir.");
    const QString onay = QStringLiteral("Tek tek getir");
    const bool evet = co_await fatOnayIste(ekran, soru, aciklama, onay);
    if (!evet || !ekran)
        co_return;
    // The fetch needs whole rows, with the invoice number and the document's key, and not just
    // ids. Going through satirlar keeps the order of the selection and ignores an id that was not
    // selected.
    const QSet<qint64> istenen(eksik.begin(), eksik.end());
    QList<FatSatir> getirilecek;
    for (const FatSatir &s : satirlar)
        if (istenen.contains(s.id))
            getirilecek << s;
    if (getirilecek.isEmpty())
        co_return;
    co_await fatTekTekIndir(ekran, oturum, format, std::move(getirilecek));
}

// ---- one month ----

FatDonemZipPenceresi::FatDonemZipPenceresi(Kapsayici &oturum, QString yon, QDate bugun, QWidget *ust)
    : QWidget(ust), oturum_(oturum),
      yon_(yon == u"giden" ? QStringLiteral("giden") : QStringLiteral("gelen")), buYil_(bugun.year()),
      yil_(bugun.year()), ay_(bugun.month()) {
    // yon was narrowed above: whatever is not "giden" counts as "gelen", so the choice below
    // always starts on one of its two options.
    setObjectName(QStringLiteral("fat-donem-zip"));
    auto *dizi = dpxDikeyDuzen(this, 8);
    QPointer<FatDonemZipPenceresi> ben(this);

    dizi->addWidget(new DpxEtiket(QStringLiteral("Yön"), false, this));
    yonSecimi_ = new DpxMiniSecim<QString>(
        yon_,
        {{QStringLiteral("gelen"), QStringLiteral("Gelen")},
         {QStringLiteral("giden"), QStringLiteral("Giden")}},
        [ben](const QString &y) {
            if (ben)
                ben->yon_ = y;
        },
        this);
    dizi->addWidget(yonSecimi_, 0, Qt::AlignLeft);

    auto *tarihSatiri = new QHBoxLayout;
    tarihSatiri->setSpacing(12);
    // A titled column with its choice, which keeps the dialog's uye.
    const auto secimSutunu = [this, ben, tarihSatiri](const QString &baslik,
                                                      QList<DpxSecenek<int>> secenekler,
                                                      int FatDonemZipPenceresi::*uye) {
        auto *sutun = new QVBoxLayout;
        sutun->setSpacing(6);
        sutun->addWidget(new DpxEtiket(baslik, false, this));
        // uye says which member this choice reads and writes, so the year and the month share one
        // builder.
        auto *secim = new DpxSecici<int>(
            this->*uye, std::move(secenekler),
            [ben, uye](const int &v) {
                // QPointer has no operator for a pointer to member, hence data().
                if (ben)
                    ben.data()->*uye = v;
            },
            this);
        sutun->addWidget(secim);
        tarihSatiri->addLayout(sutun, 1);
        return secim;
    };
    QList<DpxSecenek<int>> yillar;
    for (const int y : this->yillar())
        yillar.append({y, QString::number(y)});
    yilSecimi_ = secimSutunu(QStringLiteral("Yıl"), yillar, &FatDonemZipPenceresi::yil_);
    static const char *const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                         "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    QList<DpxSecenek<int>> aylar;
    // The values run from 1 to 12, as QDate counts its months, while the array starts at 0.
    for (int a = 1; a <= 12; ++a)
        aylar.append({a, QString::fromUtf8(kAylar[a - 1])});
    aySecimi_ = secimSutunu(QStringLiteral("Ay"), aylar, &FatDonemZipPenceresi::ay_);
    dizi->addLayout(tarihSatiri);

    dizi->addWidget(new DpxEtiket(QStringLiteral("Biçim"), false, this));
    formatSecimi_ = new DpxMiniSecim<QString>(
        format_,
        {{QStringLiteral("pdf"), QStringLiteral("PDF")}, {QStringLiteral("xml"), QStringLiteral("XML")}},
        [ben](const QString &f) {
            if (ben)
                ben->format_ = f;
        },
        this);
    dizi->addWidget(formatSecimi_, 0, Qt::AlignLeft);
    dizi->addWidget(new FatNot(
        QStringLiteral("ZIP'e yalnız sunucu önbelleğindeki belgeler girer; eksikler ZIP içinde listelenir."),
        QStringLiteral("bilgi"), this));
    auto *cubuk = dpxMesgulCizgisi(3, this);
    cubuk_ = cubuk;
    dizi->addWidget(cubuk_);
    hata_ = new FatNot(QString(), QStringLiteral("hata"), this);
    hata_->setObjectName(QStringLiteral("fat-donem-hata"));
    hata_->hide();
    dizi->addWidget(hata_);

    // Both buttons are made without a parent, since the dialog's shell is to show them. Until
    // something adopts them they belong to this widget, whose destructor deletes them.
    kapat_ = new DpxDugme({.etiket = QStringLiteral("Kapat")});
    kapat_->setObjectName(QStringLiteral("fat-donem-kapat"));
    kapat_->setEylem([ben] {
        if (ben)
            ben->vazgec();
    });
    indir_ = new DpxDugme({.etiket = QStringLiteral("İndir"), .simge = Ikon{0xf019}, .birincil = true});
    indir_->setObjectName(QStringLiteral("fat-donem-indir"));
    indir_->setEylem([ben] {
        if (ben)
            ben->indir();
    });
    ciz();
}

// Five years, newest first: opened in 2024, the list is 2024 down to 2020. It is based on the day
// given to the constructor and not on the selected year.
QList<int> FatDonemZipPenceresi::yillar() const {
    QList<int> l;
    for (int y = buYil_; y > buYil_ - 5; --y)
        l << y;
    return l;
}

void FatDonemZipPenceresi::kabukAyarla(FatPencereKabugu *kabuk) {
    kabuk_ = kabuk;
}

QList<QWidget *> FatDonemZipPenceresi::dugmeler() const {
    return {kapat_, indir_};
}

// isVisibleTo asks whether the note would show inside this widget, so the answer is right even
// while the dialog itself is not on screen.
QString FatDonemZipPenceresi::hata() const {
    return hata_->isVisibleTo(this) ? hata_->metin() : QString();
}

// Sets the fields as well as the controls, so the next indir uses these values whether or not
// setDeger calls the change callbacks.
void FatDonemZipPenceresi::secimAyarla(const QString &yon, int yil, int ay, const QString &format) {
    yon_ = yon;
    yil_ = yil;
    ay_ = ay;
    format_ = format;
    yonSecimi_->setDeger(yon);
    yilSecimi_->setDeger(yil);
    aySecimi_->setDeger(ay);
    formatSecimi_->setDeger(format);
}

// Derives the look from mesgul_ alone, so it has to be called after each change of that flag. The
// constructor calls it before a shell is set, hence the check on kabuk_.
void FatDonemZipPenceresi::ciz() {
    cubuk_->setVisible(mesgul_);
    kapat_->setEtiket(mesgul_ ? QStringLiteral("İptal") : QStringLiteral("Kapat"));
    indir_->setEnabled(!mesgul_);
    if (kabuk_)
        kabuk_->mesgulAyarla(mesgul_);
}

// Deletes only the buttons that nothing adopted. One with a parent is deleted by it, and one
// already deleted reads as null through its QPointer.
FatDonemZipPenceresi::~FatDonemZipPenceresi() {
    for (DpxDugme *dugme : {kapat_.data(), indir_.data()})
        if (dugme && !dugme->parent())
            delete dugme;
}

void FatDonemZipPenceresi::vazgec() {
    if (!mesgul_) {
        dpxDiyalogKapat(this);
        return;
    }
    // "İptal" while the ZIP is being made: the request is dropped and the dialog is idle again.
    if (iptal_)
        iptal_->iptalEt();
    // The dialog does not wait for the dropped request to return, so a new download can start at
    // once. The old coroutine recognises its own cancelled token and leaves the state alone.
    mesgul_ = false;
    ciz();
}

QCoro::Task<> FatDonemZipPenceresi::indir() {
    if (mesgul_)
        co_return;
    // The local token stays tied to this request, while iptal_ may already belong to a later one
    // when the answer comes.
    const std::shared_ptr<HttpIptal> iptal = HttpIptal::yeni();
    iptal_ = iptal;
    mesgul_ = true;
    hata_->metinAyarla({});
    hata_->hide();
    ciz();
    QPointer<FatDonemZipPenceresi> ben(this);
    // The choices stay usable during the wait, so they are copied: the fallback file name must
    // describe the month that was requested, not the one selected by then.
    const QString yon = yon_;
    const QString format = format_;
    const int yil = yil_;
    const int ay = ay_;
    // yanitiBekle hands back the value or the error in one object, so no try is needed here. The
    // client takes the month before the year.
    QCoro::Task<IstekYaniti<FatDosya>> gorev =
        yanitiBekle(fatIstemciProvider(oturum_).donemIndir(ay, format, yil, yon, iptal));
    IstekYaniti<FatDosya> yanit = co_await std::move(gorev);
    std::optional<FatDosya> &dosya = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    if (!ben)
        co_return;
    if (hata) {
        // vazgec has already made the dialog idle, and a newer download may be running; clearing
        // mesgul_ here would end the busy state of that one.
        if (iptal->iptalEdildi())
            co_return;
        mesgul_ = false;
        const FatHata h = FatHata::den(hata);
        QString metin = h.message();
        if (h.sunucuKodu() == u"belge_yok") {
            // The same code covers two cases: no ids means that the month has no invoices; with
            // ids, invoices exist but none of their documents could be packed.
            const qsizetype n = h.eksikIdler().size();
            metin = n == 0
                        ? QStringLiteral("Bu dönemde fatura yok.")
                        : QStringLiteral("Bu dönemin ") + QString::number(n) +
                              QStringLiteral(" faturasının belgesi sunucu önbelleğinde yok; listeden seçip "
                                             "\"Seçilenleri indir\" ile tek tek getirebilirsiniz.");
        }
        hata_->metinAyarla(metin);
        hata_->show();
        ciz();
        co_return;
    }
    // An answer that arrives in spite of the cancel is thrown away, so no save is offered for it.
    if (iptal->iptalEdildi())
        co_return;
    mesgul_ = false;
    ciz();
    const QString ad = fatZipAdi(dosya->ad, fatDonemZipAdi(yon, yil, ay, format));
    const bool kaydedildi = co_await fatBaytKaydet(this, oturum_, dosya->baytlar, ad);
    // When the file was not saved the dialog stays open with its choices, so the user can try
    // again. Only a saved file leads to the notice about missing documents and to closing.
    if (!ben || !kaydedildi)
        co_return;
    if (dosya->eksik() > 0)
        dpxBildirim(window(), eksikMetni(dosya->eksik()), {.alt = kEksikAlt});
    dpxDiyalogKapat(this);
}

QCoro::Task<> fatDonemZipPenceresi(QWidget *baglam, Kapsayici &oturum, QString yon) {
    auto *govde = new FatDonemZipPenceresi(oturum, std::move(yon));
    auto *kabuk =
        new FatPencereKabugu({.baslik = QStringLiteral("Dönem ZIP"),
                              .altBaslik = QStringLiteral("Bir ayın faturalarını tek dosyada indir"),
                              .simge = Ikon{0xf1c6},
                              .renk = mavi600,
                              .govde = govde,
                              .eylemler = govde->dugmeler(),
                              .enFazlaGenislik = 440});
    kabuk->setObjectName(QStringLiteral("fat-donem-kabuk"));
    // The shell needs the body and its buttons to be built, and the body needs the shell to show
    // that it is busy, so this link is made afterwards, before the dialog opens.
    govde->kabukAyarla(kabuk);
    co_await fatPencereAc(baglam, kabuk, false);
}

} // namespace tarvix
