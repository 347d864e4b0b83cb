/*
 * Loads and draws the café's day report and its Z closings. RaporGovdesi holds the state: the day,
 * the view, the report with the day before it, and the chosen closing. A load or a choice changes
 * that state and calls ciz(), which takes the old view down and builds a new one from it. Answers
 * carry a generation number, so one that arrives after the user has moved on does not replace what
 * is shown. KafeRaporEkrani checks the permission, puts the body into the shell and renews the
 * header buttons when the body emits baslikDegisti.
 */
#include "app/ekranlar/kafe/kafe_rapor_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_rapor_parcalari.h"
#include "app/ekranlar/kafe/kafe_rapor_z.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kafe_rez_pencereleri.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

const QString kWebYolu = QStringLiteral("/zelpa-kafem/raporlar");
const Ikon kYenile{0xF2F1};
const Ikon kIndir{0xF019};
const Ikon kWeb{0xF35D};

const char *const kGunler[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
const char *const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// Needs a valid date: month() is 1 to 12 then, while an invalid date gives 0, which is no index
// here.
QString ay(const QDate &g) {
    return QString::fromUtf8(kAylar[g.month() - 1]);
}

// 50 out of 200 gives the text for 25 percent. A total of zero or less gives a dash instead of a
// division.
QString payMetni(double deger, double toplam) {
    return toplam > 0 ? kafeRaporYuzde(deger / toplam * 100) : QStringLiteral("—");
}

// Starts from 0, so an empty list or one with only negative turnovers gives 0; callers test for
// that before they divide by it.
double enBuyukCiro(const auto &liste) {
    double m = 0;
    for (const auto &k : liste)
        m = std::max(m, k.ciro);
    return m;
}

// The old view may be running the click that rebuilds it: it goes later, out of the tree now.
void bosalt(QLayout *l) {
    // Taking index 0 until nothing is left empties the layout without skipping items, which an
    // upward count would do as the rest move down.
    while (QLayoutItem *oge = l->takeAt(0)) {
        if (QWidget *w = oge->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        // takeAt() hands the item over, so it is deleted here; this does not delete the widget it
        // held.
        delete oge;
    }
}

KafeHata hataOlarak(std::exception_ptr e) {
    return KafeHata::den(e);
}

// Lays the widgets side by side. The number beside each is its stretch: 0 claims no share of the
// spare width, and {5, 3} splits it five to three.
QWidget *yatay(QList<std::pair<QWidget *, int>> parcalar, int bosluk = 16) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, bosluk);
    for (const auto &[p, e] : parcalar)
        d->addWidget(p, e);
    return w;
}

QWidget *dikey(QList<QWidget *> parcalar, int bosluk = 16) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, bosluk);
    for (QWidget *p : parcalar)
        d->addWidget(p);
    // Takes the spare height, so the cards stay together at the top when the neighbouring column
    // is taller.
    d->addStretch(1);
    return w;
}

// The question csv() asks unless another is installed. The dialog call runs inside the coroutine
// without a wait of its own, so the path is ready when the task comes back.
QCoro::Task<QString> diyalogdanYol(QWidget *ust, QString onerilenAd) {
    co_return dpxCsvYoluSor(ust, onerilenAd);
}

} // namespace

// Hands out a reference to the one stored function, so assigning to it replaces the question for
// later saves.
KafeRaporKayitSorusu &kafeRaporKayitSorusu() {
    static KafeRaporKayitSorusu soru = diyalogdanYol;
    return soru;
}

// The ending is compared without letter case: "gun.CSV" stays as it is, "gun" becomes "gun.csv".
QString kafeCsvYolu(const QString &yol) {
    return yol.toLower().endsWith(QLatin1String(".csv")) ? yol : yol + QStringLiteral(".csv");
}

// Returns nothing on success and the file's error text on failure. QSaveFile writes to a temporary
// file and replaces the target at commit(), so a failed save leaves an existing file as it was.
std::optional<QString> kafeCsvYaz(const QString &yol, const QString &metin) {
    QSaveFile dosya(yol);
    const QByteArray bayt = metin.toUtf8();
    // The order matters: commit() is reached only after an open and a full write, and a short
    // write counts as a failure.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(bayt) != bayt.size() || !dosya.commit())
        return dosya.errorString();
    return std::nullopt;
}

// Filters and sorts the products but keeps the rank each had in the incoming list: if the search
// leaves only the third product, its row still says 3.
QList<KafeSiraliUrun> kafeUrunSatirlari(const QList<KafeRaporKalem> &urunler, const QString &suzgec,
                                        KafeUrunSira sira) {
    // The search text and the names go through the same lower-casing, so letter case does not
    // decide a match.
    const QString aranan = kafeRaporKucuk(suzgec.trimmed());
    QList<KafeSiraliUrun> satirlar;
    for (int i = 0; i < urunler.size(); ++i)
        if (aranan.isEmpty() || kafeRaporKucuk(urunler[i].ad).contains(aranan))
            satirlar.append({i + 1, urunler[i]});
    switch (sira) {
    case KafeUrunSira::ciro:
        // The stable sort leaves products with equal turnover in the order they came in.
        std::stable_sort(satirlar.begin(), satirlar.end(),
                         [](const auto &a, const auto &b) { return a.urun.ciro > b.urun.ciro; });
        break;
    case KafeUrunSira::adet:
        std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto &a, const auto &b) {
            // Equal quantities are ordered by turnover: of two products sold 10 times, the one
            // that earned more comes first.
            return a.urun.adet != b.urun.adet ? a.urun.adet > b.urun.adet : a.urun.ciro > b.urun.ciro;
        });
        break;
    case KafeUrunSira::ad:
        std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto &a, const auto &b) {
            return kafeRaporKucuk(a.urun.ad) < kafeRaporKucuk(b.urun.ad);
        });
        break;
    }
    return satirlar;
}

QString kafeUzunTarih(const QDate &gun) {
    return QString::number(gun.day()) + QLatin1Char(' ') + ay(gun) + QLatin1Char(' ') +
           QString::number(gun.year());
}

QString kafeGunAdi(const QDate &gun) {
    // dayOfWeek() counts from 1 for Monday to 7 for Sunday, so the date must be valid; an invalid
    // one gives 0.
    return QString::fromUtf8(kGunler[gun.dayOfWeek() - 1]);
}

// ---- The body ----

KafeRaporZListesi::KafeRaporZListesi(KafeRaporIstemci &istemci, std::function<void()> ilkGeldi, QObject *ust)
    : SayfaliListe([i = &istemci](int, int sayfa) { return i->zListesi(sayfa); }, 0, ust),
      ilkGeldi_(std::move(ilkGeldi)) {}

// Runs the callback given to the constructor, if there is one; the body uses it to choose the
// first closing.
void KafeRaporZListesi::ilkSayfaGeldi() {
    if (ilkGeldi_)
        ilkGeldi_();
}

RaporGovdesi::RaporGovdesi(Kapsayici &oturum, KafeRaporIstemci &istemci, QWidget *ust)
    : QWidget(ust), oturum_(oturum), istemci_(istemci) {
    setObjectName(QStringLiteral("kafe-rapor"));
    const QPointer<RaporGovdesi> ben(this);
    // The first closing is chosen once a first page has been drawn, unless one is chosen.
    zListe_ = new KafeRaporZListesi(
        istemci,
        [ben] {
            // Queued, so the choice runs from the event loop and not inside the list's own
            // handling. The conditions are tested when it runs, because by then the user may have
            // chosen a closing.
            QMetaObject::invokeMethod(
                ben.data(),
                [ben] {
                    if (ben && !ben->seciliZ_ && ben->zListesi() && !ben->zListesi()->items.isEmpty())
                        ben->zSec(ben->zListesi()->items.first().id);
                },
                Qt::QueuedConnection);
        },
        this);
    // A change in the list redraws the body, which is how loaded pages and list errors reach the
    // screen.
    connect(zListe_, &SayfaliListeTemeli::degisti, this, &RaporGovdesi::ciz);
    setFocusPolicy(Qt::StrongFocus);
    bugun_ = kafeRaporSaatProvider()().date();
    gun_ = bugun_;
    // Made once and owned by the body. urunler() lends it to the product card, and ciz() takes it
    // back before the card is destroyed.
    urunAra_ = new QLineEdit(this);
    urunAra_->setObjectName(QStringLiteral("kafe-rapor-urun-ara"));
    urunAra_->setPlaceholderText(QStringLiteral("Ürün ara"));
    urunAra_->setFixedWidth(200);
    urunAra_->setClearButtonEnabled(true);
    urunAra_->hide();
    // Typing refills only the product rows; a full ciz() would rebuild the whole view at each
    // letter.
    connect(urunAra_, &QLineEdit::textChanged, this, [this] { urunTablosunuCiz(); });
    dizi_ = dpxDikeyDuzen(this, 12);
    const auto kisayol = [this](QKeySequence tus, std::function<void()> eylem) {
        auto *k = new QShortcut(tus, this);
        // The keys work only while the focus is in the body or one of its children, which is why
        // the body accepts focus and asks for it when first shown.
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, std::move(eylem));
    };
    kisayol(QKeySequence(Qt::Key_F5), [this] { yenile(); });
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_Left), [this] {
        if (gorunum_ == Gorunum::gun)
            kaydir(-1);
    });
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_Right), [this] {
        if (gorunum_ == Gorunum::gun && !bugunMu())
            kaydir(1);
    });
    // Nothing is loaded yet, so this first drawing shows the waiting card until showEvent() starts
    // the load.
    ciz();
}

RaporGovdesi::~RaporGovdesi() = default;

void RaporGovdesi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Only the first showing loads; coming back to the screen keeps the report it had.
    if (acildi_)
        return;
    acildi_ = true;
    setFocus();
    // After the first frame, and only while the body is still there.
    QPointer<RaporGovdesi> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (ben)
            ben->yukle();
    });
}

// rapor_ can still hold the day left behind while the new one loads, so its key is compared with
// the chosen day before it is shown or saved.
bool RaporGovdesi::raporGuncel() const {
    return rapor_ && raporAnahtari_ == crGun(gun_);
}

// Hands out the earlier report only if it belongs to the day right before the chosen one; after a
// jump to another day the old comparison is left out.
std::optional<KafeGunRaporu> RaporGovdesi::karsilastirma() const {
    if (onceki_ && oncekiAnahtari_ == crGun(gun_.addDays(-1)))
        return onceki_;
    return std::nullopt;
}

QString RaporGovdesi::karsilastirmaEtiketi() const {
    return bugunMu() ? QStringLiteral("Dün") : QStringLiteral("Önceki gün");
}

QString RaporGovdesi::altBaslik() const {
    if (gorunum_ == Gorunum::z)
        return QStringLiteral("Z kapanışları · kasa mutabakatı ve Kasa & Banka aktarımı");
    return kafeUzunTarih(gun_) + QLatin1Char(' ') + kafeGunAdi(gun_) +
           QStringLiteral(" · kapanan adisyonlar");
}

// Past days are answered from the cache. The current day is not stored, as its report can still
// grow. With zorla the cache is not read, but the fresh answer for a past day still replaces the
// stored one.
QCoro::Task<KafeGunRaporu> RaporGovdesi::getir(QDate gun, bool zorla) {
    const QString anahtar = crGun(gun);
    const bool gecmis = gun < bugun_;
    if (!zorla && gecmis && gunOnbellegi_.contains(anahtar))
        co_return gunOnbellegi_.value(anahtar);
    QPointer<RaporGovdesi> ben(this);
    KafeRaporIstemci &istemci = istemci_;
    KafeGunRaporu r = co_await istemci.gun(gun);
    // The body can be destroyed during the wait, so members are touched only through the guarded
    // pointer.
    if (ben && gecmis)
        ben->gunOnbellegi_.insert(anahtar, r);
    co_return r;
}

QCoro::Task<> RaporGovdesi::yukle(bool zorla) {
    // Marks this load as the newest. If load 4 is waiting and the user moves on, load 5 starts;
    // when 4 returns it sees 5 here and leaves without touching the state.
    const int nesil = ++gunNesli_;
    const QDate gun = gun_;
    const QString anahtar = crGun(gun);
    const QDate dun = gun.addDays(-1);
    const QString dunAnahtari = crGun(dun);
    gunYukleniyor_ = true;
    gunHatasi_.reset();
    // Shows the wait at once: the old report under a progress line if it is the same day, the
    // waiting card if it is another.
    ciz();
    QPointer<RaporGovdesi> ben(this);
    // yanitiBekle() delivers a failure as a value beside the answer, so no exception passes
    // through this wait.
    QCoro::Task<IstekYaniti<KafeGunRaporu>> gorev = yanitiBekle(getir(gun, zorla));
    auto [r, hata] = co_await std::move(gorev);
    // The pointer is tested first, because gunNesli_ may be read only while the body exists.
    if (!ben || ben->gunNesli_ != nesil)
        co_return;
    gunYukleniyor_ = false;
    if (hata) {
        gunHatasi_ = hataOlarak(hata);
        ciz();
        co_return;
    }
    rapor_ = std::move(r);
    raporAnahtari_ = anahtar;
    // The report is drawn before the day before it is requested, so it does not wait for the
    // comparison.
    ciz();
    // The comparison for this day is already held. A forced refresh stops here too and keeps it.
    if (oncekiAnahtari_ == dunAnahtari && onceki_)
        co_return;
    std::optional<KafeGunRaporu> o;
    // The comparison is an extra: if it cannot be loaded, o stays empty and the report remains on
    // screen without it.
    try {
        o = co_await getir(dun, false);
    } catch (...) {
    }
    if (!ben || ben->gunNesli_ != nesil)
        co_return;
    onceki_ = std::move(o);
    // The key is cleared after a failure, so the next load of this day tries the comparison again.
    oncekiAnahtari_ = onceki_ ? dunAnahtari : QString();
    ciz();
}

void RaporGovdesi::yenile() {
    // Refreshes only the view that is open. The task returned by yukle() is dropped; the coroutine
    // runs on and guards itself against the body's end.
    if (gorunum_ == Gorunum::gun) {
        yukle(true);
        return;
    }
    // Drops the stored detail as well, so if the forced reload below fails, a later tap asks the
    // server again and does not show the old copy.
    if (seciliZ_)
        zOnbellegi_.remove(*seciliZ_);
    zYukle();
    if (seciliZ_)
        zSec(*seciliZ_, true);
}

// The way to another day for the arrows, the chips and the calendar; days after bugun_ are refused
// here, so the callers need not check.
void RaporGovdesi::gunSec(QDate gun) {
    if (!gun.isValid() || gun > bugun_)
        return;
    // The day already shown is not loaded again. After a failed load raporGuncel() is false, so
    // choosing the same day tries once more.
    if (gun == gun_ && raporGuncel())
        return;
    gun_ = gun;
    // The new day starts with its long lists folded.
    tumUrunler_ = false;
    tumMasalar_ = false;
    yukle();
}

void RaporGovdesi::bugunSec() {
    // The clock is read again, because the screen can stay open past midnight. bugun_ moves only
    // here after construction, and with it the last day that gunSec() accepts.
    bugun_ = kafeRaporSaatProvider()().date();
    gunSec(bugun_);
}

void RaporGovdesi::kaydir(int gunler) {
    gunSec(gun_.addDays(gunler));
}

QCoro::Task<> RaporGovdesi::takvim() {
    QPointer<RaporGovdesi> ben(this);
    // The calendar runs from 1 January three years before the current year up to bugun_. A closed
    // dialog gives no date and changes nothing.
    const QDate enAz(bugun_.year() - 3, 1, 1);
    const QString baslik = QStringLiteral("Rapor günü");
    const std::optional<QDate> secilen = co_await kafeRezTarihSor(this, gun_, enAz, bugun_, baslik);
    if (ben && secilen)
        ben->gunSec(*secilen);
}

void RaporGovdesi::gorunumSec(Gorunum gorunum) {
    if (gorunum == gorunum_)
        return;
    gorunum_ = gorunum;
    // The list is requested on the first visit, or again if an earlier try left nothing. Once it
    // is loaded, switching back and forth sends no request.
    if (gorunum_ == Gorunum::z && !zListesi() && !zListeYukleniyor())
        zYukle();
    ciz();
}

void RaporGovdesi::urunSiraSec(KafeUrunSira sira) {
    urunSira_ = sira;
    ciz();
}

void RaporGovdesi::olcutSec(KafeGrafikOlcut olcut) {
    olcut_ = olcut;
    ciz();
}

QCoro::Task<> RaporGovdesi::csv() {
    // Saves only the report of the day on screen, and not while another save is running.
    if (!rapor_ || kaydediliyor_ || !raporGuncel())
        co_return;
    // Copied before the dialog opens, since a refresh or another day can replace rapor_ while the
    // user picks a path.
    const KafeGunRaporu rapor = *rapor_;
    QPointer<RaporGovdesi> ben(this);
    const KafeRaporKayitSorusu soru = kafeRaporKayitSorusu();
    const QString onerilen = kafeRaporCsvAdi(rapor);
    const QString secilen = co_await soru(this, onerilen);
    // An empty path means that the user gave up; nothing is written and no message appears.
    if (!ben || secilen.isEmpty())
        co_return;
    const QString yol = kafeCsvYolu(secilen);
    // The flag takes the action away from the header's CSV button; the signal makes the header
    // read it, here and again after the save.
    kaydediliyor_ = true;
    Q_EMIT baslikDegisti();
    const std::optional<QString> hata = kafeCsvYaz(yol, kafeRaporCsv(rapor));
    if (hata)
        dpxBildirim(this, QStringLiteral("CSV kaydedilemedi"), {.alt = *hata, .hata = true});
    else
        dpxBildirim(this, QStringLiteral("Gün raporu CSV'ye kaydedildi"), {.alt = yol});
    kaydediliyor_ = false;
    Q_EMIT baslikDegisti();
}

std::optional<KafeHata> RaporGovdesi::zListeHatasi() const {
    const std::exception_ptr h = zListe_->hata();
    return h ? std::optional<KafeHata>(hataOlarak(h)) : std::nullopt;
}

QCoro::Task<> RaporGovdesi::zYukle() {
    co_await zListe_->oku(0);
}

QCoro::Task<> RaporGovdesi::zDaha() {
    zListe_->dahaYukle();
    co_return;
}

// Chooses a closing and shows its detail from the cache if there is one, otherwise from the
// server. With zorla the cache is passed over.
QCoro::Task<> RaporGovdesi::zSec(qint64 id, bool zorla) {
    // Raised for a cached answer too, so a request still under way for another closing cannot
    // overwrite this one.
    const int nesil = ++zNesli_;
    std::optional<KafeZDetay> onbellek;
    if (!zorla && zOnbellegi_.contains(id))
        onbellek = zOnbellegi_.value(id);
    seciliZ_ = id;
    zDetayHatasi_.reset();
    // Without a cached detail this empties the panel, so the figures of the previous closing do
    // not stand under the new choice.
    zDetay_ = onbellek;
    zDetayYukleniyor_ = !onbellek;
    ciz();
    if (onbellek)
        co_return;
    QPointer<RaporGovdesi> ben(this);
    KafeRaporIstemci &istemci = istemci_;
    QCoro::Task<IstekYaniti<KafeZDetay>> gorev = yanitiBekle(istemci.zDetay(id));
    auto [detay, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    // A late answer still fills the cache.
    if (detay)
        zOnbellegi_.insert(id, *detay);
    // Tested only after the cache is filled: if the user has moved from closing 7 to 8, the answer
    // for 7 is kept for later but not drawn.
    if (zNesli_ != nesil)
        co_return;
    zDetayYukleniyor_ = false;
    if (hata)
        zDetayHatasi_ = hataOlarak(hata);
    else
        zDetay_ = std::move(detay);
    ciz();
}

QCoro::Task<> RaporGovdesi::zYazdir() {
    if (!zDetay_ || !zDetay_->yazdirilabilir())
        co_return;
    // A copy for the length of the print, as choosing another closing meanwhile replaces zDetay_.
    const KafeZDetay detay = *zDetay_;
    QPointer<RaporGovdesi> ben(this);
    co_await kafeRaporZYazdir(this, oturum_, detay);
}

void RaporGovdesi::gundenZAc(const KafeZOzeti &ozet) {
    // The view switch may start the first load of the list. zSec() then sets seciliZ_ before its
    // first wait, so the automatic choice of the first closing finds one chosen and leaves it.
    gorunumSec(Gorunum::z);
    zSec(ozet.id);
}

// ---- Views ----

void RaporGovdesi::ciz() {
    // The product search lives through every rebuild, so typing keeps its focus.
    urunAra_->setParent(this);
    // Hidden until urunler() puts it into a card; in the Z view or on an empty day it stays that
    // way.
    urunAra_->hide();
    // A rebuilt view keeps where its lists were scrolled (a detail only while it shows the same Z).
    QHash<QString, int> konumlar;
    // Positions are read before bosalt() removes the view. The key joins the names of the area and
    // its content, as in "kafe-rapor-kaydirma/kafe-rapor-gun", because the widgets themselves are
    // replaced.
    if (icerik_)
        for (const QScrollArea *a : icerik_->findChildren<QScrollArea *>())
            if (a->widget())
                konumlar.insert(a->objectName() + QLatin1Char('/') + a->widget()->objectName(),
                                a->verticalScrollBar()->value());
    // findChildren() does not return the widget it is called on, and the day view can itself be
    // the scroll area.
    if (auto *a = qobject_cast<QScrollArea *>(icerik_.data()); a && a->widget())
        konumlar.insert(a->objectName() + QLatin1Char('/') + a->widget()->objectName(),
                        a->verticalScrollBar()->value());
    bosalt(dizi_);
    dizi_->addWidget(aracCubugu());
    QWidget *govde = gorunum_ == Gorunum::gun ? gunGovdesi() : zGovdesi();
    dizi_->addWidget(govde, 1);
    // Remembered so that the next drawing can read the scroll positions from it.
    icerik_ = govde;
    if (!konumlar.isEmpty()) {
        // Guarded pointers, because another ciz() may delete these areas before the timer fires.
        QList<QPointer<QScrollArea>> alanlar;
        for (QScrollArea *a : govde->findChildren<QScrollArea *>())
            alanlar << a;
        if (auto *a = qobject_cast<QScrollArea *>(govde))
            alanlar << a;
        // After the layout has given the new lists their height.
        QTimer::singleShot(0, this, [alanlar, konumlar] {
            for (const QPointer<QScrollArea> &a : alanlar)
                if (a && a->widget())
                    if (const auto it = konumlar.constFind(a->objectName() + QLatin1Char('/') +
                                                           a->widget()->objectName());
                        it != konumlar.cend())
                        a->verticalScrollBar()->setValue(*it);
        });
    }
    // The subtitle and the header buttons depend on the same state, so they are told after a
    // redraw.
    Q_EMIT baslikDegisti();
}

QWidget *RaporGovdesi::aracCubugu() {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("kafe-rapor-arac"));
    w->setFixedHeight(44);
    auto *d = dpxYatayDuzen(w, 8);
    QPointer<RaporGovdesi> ben(this);
    if (gorunum_ == Gorunum::gun) {
        auto *geri = new KfIkonDugme({.simge = Ikon{0xF053},
                                      .ipucu = QStringLiteral("Önceki gün (Ctrl+←)"),
                                      .eylem = kfBagli(ben, &RaporGovdesi::kaydir, -1)});
        geri->setObjectName(QStringLiteral("kafe-rapor-onceki"));
        d->addWidget(geri);
        d->addWidget(kafeTarihDugmesi(kafeUzunTarih(gun_), kafeGunAdi(gun_), bugunMu(),
                                      kfBagli(ben, &RaporGovdesi::takvim)));
        // Left empty on the current day, so the button has no step to take; gunSec() would refuse
        // the day after it anyway.
        std::function<void()> ileri;
        if (!bugunMu())
            ileri = kfBagli(ben, &RaporGovdesi::kaydir, 1);
        auto *ileriD = new KfIkonDugme(
            {.simge = Ikon{0xF054}, .ipucu = QStringLiteral("Sonraki gün (Ctrl+→)"), .eylem = ileri});
        ileriD->setObjectName(QStringLiteral("kafe-rapor-sonraki"));
        d->addWidget(ileriD);
        auto *bugun = new KfHap({.etiket = QStringLiteral("Bugün"),
                                 .secili = bugunMu(),
                                 .eylem = kfBagli(ben, &RaporGovdesi::bugunSec)});
        bugun->setObjectName(QStringLiteral("kafe-rapor-bugun"));
        d->addWidget(bugun);
        auto *dun =
            new KfHap({.etiket = QStringLiteral("Dün"), .secili = gun_ == bugun_.addDays(-1), .eylem = [ben] {
                           if (ben)
                               ben->gunSec(ben->bugun().addDays(-1));
                       }});
        dun->setObjectName(QStringLiteral("kafe-rapor-dun"));
        d->addWidget(dun);
    } else {
        d->addWidget(new KfYazi(QStringLiteral("Bütün Z kapanışları · en yeni önce"),
                                dpxYazi(14, QFont::DemiBold), kfRenk(KfPalet::soluk)));
    }
    d->addStretch(1);
    auto *gunHap = new KfHap({.etiket = QStringLiteral("Gün raporu"),
                              .secili = gorunum_ == Gorunum::gun,
                              .eylem = kfBagli(ben, &RaporGovdesi::gorunumSec, Gorunum::gun)});
    gunHap->setObjectName(QStringLiteral("kafe-rapor-gorunum-gun"));
    d->addWidget(gunHap);
    auto *zHap = new KfHap({.etiket = QStringLiteral("Z kapanışları"),
                            .secili = gorunum_ == Gorunum::z,
                            .eylem = kfBagli(ben, &RaporGovdesi::gorunumSec, Gorunum::z),
                            .sayi = zListesi() ? std::optional<int>(int(zListesi()->toplam)) : std::nullopt});
    zHap->setObjectName(QStringLiteral("kafe-rapor-gorunum-z"));
    d->addWidget(zHap);
    return w;
}

QWidget *RaporGovdesi::gunGovdesi() {
    QPointer<RaporGovdesi> ben(this);
    // The order decides what is seen: a failure first, then the wait for a day not loaded yet,
    // then the report. An error therefore replaces even an older report of the same day.
    if (gunHatasi_ && !gunYukleniyor_)
        return kafeDurumKarti(*gunHatasi_, kfBagli(ben, &RaporGovdesi::yukle, true), kWebYolu);
    if (!raporGuncel())
        return new KfYukleniyor(QStringLiteral("Rapor hazırlanıyor…"));
    const KafeGunRaporu &r = *rapor_;
    const std::optional<KafeGunRaporu> kars = karsilastirma();
    auto *kolon = new QWidget;
    kolon->setObjectName(QStringLiteral("kafe-rapor-gun"));
    auto *d = dpxDikeyDuzen(kolon, 16, {0, 0, 4, 8});
    d->addWidget(kafeKpiSirasi(r, kars, karsilastirmaEtiketi(), !r.bos()));
    // A day without sales gets a short card with ways to other days in place of the charts and
    // tables, but its Z closings are still listed.
    if (r.bos()) {
        std::function<void()> bugune;
        if (!bugunMu())
            bugune = kfBagli(ben, &RaporGovdesi::bugunSec);
        d->addWidget(kafeBosGun(kafeUzunTarih(gun_), kars, kfBagli(ben, &RaporGovdesi::kaydir, -1), bugune));
        if (!r.zKapanislari.isEmpty())
            d->addWidget(gunZ());
    } else {
        // The chart with its measure chips, beside the payment mix.
        auto *ciroHap = new KfHap({.etiket = QStringLiteral("Ciro"),
                                   .secili = olcut_ == KafeGrafikOlcut::ciro,
                                   .eylem = kfBagli(ben, &RaporGovdesi::olcutSec, KafeGrafikOlcut::ciro),
                                   .yukseklik = 32});
        auto *adisyonHap =
            new KfHap({.etiket = QStringLiteral("Adisyon"),
                       .secili = olcut_ == KafeGrafikOlcut::adisyon,
                       .eylem = kfBagli(ben, &RaporGovdesi::olcutSec, KafeGrafikOlcut::adisyon),
                       .yukseklik = 32});
        // Stays unset without a comparison, which differs from an earlier day whose hours are an
        // empty list.
        std::optional<QList<KafeRaporSaat>> oncekiSaatler;
        if (kars)
            oncekiSaatler = kars->saatlik;
        auto *grafik = new KafeSaatlikGrafik(
            {r.saatlik, oncekiSaatler, olcut_, kfRezGunKisa(gun_), karsilastirmaEtiketi()});
        grafik_ = grafik;
        KfKart *grafikKart = kafeRaporKart(
            grafik, kafeRaporBasligi(QStringLiteral("Saatlik akış"), {}, Ikon{0xF080}, {ciroHap, adisyonHap}),
            {16, 16, 16, 16}, true);
        // The band below has a fixed height, so a long list of payment kinds scrolls inside its
        // own card.
        auto *odemeKaydirma = dpxKaydirmaAlani();
        odemeKaydirma->setWidget(kafeOdemeDagilimi(r.odemeler));
        odemeKaydirma->viewport()->setAutoFillBackground(false);
        odemeKaydirma->widget()->setAutoFillBackground(false);
        KfKart *odemeKart =
            kafeRaporKart(odemeKaydirma, kafeRaporBasligi(QStringLiteral("Ödeme dağılımı"), {}, Ikon{0xF555}),
                          {16, 16, 16, 16}, true);
        // The spare width is split five to three: with 816 pixels and the gap of 16, about 500 for
        // the chart and 300 for the payments.
        QWidget *bant1 = yatay({{grafikKart, 5}, {odemeKart, 3}});
        bant1->setFixedHeight(360);
        d->addWidget(bant1);
        d->addWidget(yatay({{urunler(), 3}, {dikey({kategoriler(), garsonlar()}), 2}}));
        QList<QWidget *> sol = {
            kafeRaporKart(kafeKdvTablosu(r.kdvSatirlari),
                          kafeRaporBasligi(QStringLiteral("KDV dökümü"), {}, Ikon{0xF1EC}), {0, 0, 0, 0})};
        if (!r.zKapanislari.isEmpty())
            sol << gunZ();
        d->addWidget(yatay({{dikey(sol), 3}, {masalar(), 2}}));
    }
    d->addStretch(1);
    QScrollArea *kaydirma = kafe::kaydirilan(kolon);
    kaydirma->setObjectName(QStringLiteral("kafe-rapor-kaydirma"));
    kaydirma_ = kaydirma;
    // A finished load returns the scroll area itself; during a refresh it is wrapped, which is why
    // ciz() looks for it both as the view and inside it.
    if (!gunYukleniyor_)
        return kaydirma;
    // A refresh of the day shown: the old report stays under a thin progress line.
    auto *kat = new QWidget;
    auto *kd = dpxDikeyDuzen(kat, 0);
    auto *cizgi = new QWidget;
    cizgi->setObjectName(QStringLiteral("kafe-rapor-ilerleme"));
    cizgi->setFixedHeight(2);
    // Without this the plain widget would not paint the palette colour set below, and the line
    // would be invisible.
    cizgi->setAutoFillBackground(true);
    QPalette pal = cizgi->palette();
    pal.setColor(QPalette::Window, kfRenk(KfPalet::marka));
    cizgi->setPalette(pal);
    kd->addWidget(cizgi);
    kd->addWidget(kaydirma, 1);
    return kat;
}

QWidget *RaporGovdesi::urunler() {
    const int adet = int(rapor_->urunler.size());
    QString alt = QString::number(adet) + QStringLiteral(" ürün");
    // A list of 50 or more is labelled as the first 50, so a day with exactly 50 products gets the
    // label too.
    if (adet >= 50)
        alt += QStringLiteral(" (ilk 50)");
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 0);
    auto *siraSatiri = new QWidget;
    auto *s = dpxYatayDuzen(siraSatiri, 8, {16, 10, 16, 10});
    s->addWidget(new KfYazi(QStringLiteral("SIRALA"), dpxYazi(11, QFont::Bold), kfRenk(KfPalet::silik)));
    QPointer<RaporGovdesi> ben(this);
    for (const auto &[etiket, sira] : {std::pair{QStringLiteral("Ciro"), KafeUrunSira::ciro},
                                       std::pair{QStringLiteral("Adet"), KafeUrunSira::adet},
                                       std::pair{QStringLiteral("Ad"), KafeUrunSira::ad}}) {
        // A plain copy of the loop's value for the chip's action, which runs long after the loop
        // has ended.
        const KafeUrunSira secim = sira;
        s->addWidget(new KfHap({.etiket = etiket,
                                .secili = urunSira_ == sira,
                                .eylem = kfBagli(ben, &RaporGovdesi::urunSiraSec, secim),
                                .yukseklik = 32}));
    }
    s->addStretch(1);
    d->addWidget(siraSatiri);
    d->addWidget(kafeTabloBasligi({{QStringLiteral("#"), 0, false},
                                   {QStringLiteral("Ürün"), 6, false},
                                   {QStringLiteral("Adet"), 2, true},
                                   {QStringLiteral("Ciro"), 3, true},
                                   {QStringLiteral("Pay"), 2, true}}));
    // An empty container that urunTablosunuCiz() fills, so a search or the "more" button can renew
    // the rows while the card and its header stay.
    auto *tablo = new QWidget;
    tablo->setObjectName(QStringLiteral("kafe-rapor-urunler"));
    dpxDikeyDuzen(tablo, 0);
    urunTablosu_ = tablo;
    d->addWidget(tablo);
    // ciz() had hidden the field; it has to be visible again before the card's header takes it in.
    urunAra_->show();
    KfKart *kart = kafeRaporKart(
        govde, kafeRaporBasligi(QStringLiteral("Ürünler"), alt, Ikon{0xF0F4}, {urunAra_}), {0, 0, 0, 0});
    kart->setObjectName(QStringLiteral("kafe-rapor-urun-karti"));
    // Called once urunTablosu_ points to the new container; earlier it would fill the old one or
    // nothing.
    urunTablosunuCiz();
    return kart;
}

void RaporGovdesi::urunTablosunuCiz() {
    // The search field outlives the table, so its signal can come when there are no rows to fill.
    if (!urunTablosu_ || !rapor_)
        return;
    QLayout *l = urunTablosu_->layout();
    bosalt(l);
    const QString suzgec = urunAra_->text().trimmed();
    const QList<KafeSiraliUrun> satirlar = kafeUrunSatirlari(rapor_->urunler, suzgec, urunSira_);
    // The total and the largest turnover come from the full list, not from the matches: a product
    // with 200 of 1000 keeps its 20 percent share whatever is searched.
    double toplam = 0;
    for (const KafeRaporKalem &k : rapor_->urunler)
        toplam += k.ciro;
    const double enBuyuk = enBuyukCiro(rapor_->urunler);
    // A search shows every match; without one the table stops at 12 rows until the user opens it.
    const bool hepsi = tumUrunler_ || !suzgec.isEmpty();
    const int gosterilen = hepsi ? int(satirlar.size()) : std::min<int>(12, int(satirlar.size()));
    if (satirlar.isEmpty())
        l->addWidget(kafeBosSatir(QLatin1Char('"') + suzgec + QStringLiteral("\" ile eşleşen ürün yok")));
    for (int i = 0; i < gosterilen; ++i) {
        const KafeSiraliUrun &u = satirlar[i];
        if (i > 0)
            l->addWidget(kafeAyrac());
        // The bar is measured against the largest product, the share against the total: with 150
        // sold, a largest of 300 and a total of 600, the bar is half full and the share is 25
        // percent.
        l->addWidget(kafeCubukluSatir(
            {.sira = u.sira,
             .ad = u.urun.ad,
             .oran = enBuyuk > 0 ? u.urun.ciro / enBuyuk : 0,
             .degerler = {ksMiktar(u.urun.adet), kfPara(u.urun.ciro), payMetni(u.urun.ciro, toplam)},
             .esneklikler = {2, 3, 2},
             .adEsnekligi = 6}));
    }
    // The button appears only if there is something to fold; during a search the rows are already
    // complete.
    if (suzgec.isEmpty() && satirlar.size() > 12) {
        QPointer<RaporGovdesi> ben(this);
        l->addWidget(kafeDahaDugmesi(tumUrunler_, int(satirlar.size()), [ben] {
            if (!ben)
                return;
            // Changes the flag and refills this table alone, so the page is not rebuilt; gunSec()
            // sets it back for another day.
            ben->tumUrunler_ = !ben->tumUrunler_;
            ben->urunTablosunuCiz();
        }));
    }
}

QWidget *RaporGovdesi::kategoriler() {
    const QList<KafeRaporKalem> &liste = rapor_->kategoriler;
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 0);
    d->addWidget(kafeTabloBasligi({{QStringLiteral("Kategori"), 5, false},
                                   {QStringLiteral("Adet"), 2, true},
                                   {QStringLiteral("Ciro"), 3, true},
                                   {QStringLiteral("Pay"), 2, true}}));
    // Shares are taken from the sum of the listed categories, so together they make up the whole,
    // apart from rounding.
    double toplam = 0;
    for (const KafeRaporKalem &k : liste)
        toplam += k.ciro;
    const double enBuyuk = enBuyukCiro(liste);
    if (liste.isEmpty())
        d->addWidget(kafeBosSatir(QStringLiteral("Kategori kaydı yok")));
    for (int i = 0; i < liste.size(); ++i) {
        if (i > 0)
            d->addWidget(kafeAyrac());
        d->addWidget(kafeCubukluSatir(
            {.ad = liste[i].ad,
             .oran = enBuyuk > 0 ? liste[i].ciro / enBuyuk : 0,
             .degerler = {ksMiktar(liste[i].adet), kfPara(liste[i].ciro), payMetni(liste[i].ciro, toplam)},
             .esneklikler = {2, 3, 2},
             .adEsnekligi = 5}));
    }
    return kafeRaporKart(govde,
                         kafeRaporBasligi(QStringLiteral("Kategoriler"),
                                          QString::number(liste.size()) + QStringLiteral(" kategori"),
                                          Ikon{0xF02C}),
                         {0, 0, 0, 0});
}

namespace {

// The waiters' and the tables' rows: tickets, the average ticket and the turnover.
void kirilimSatirlari(QVBoxLayout *d, const QList<KafeRaporKirilim> &liste, int adet, bool basHarf) {
    // The largest value is taken over the whole list, although only the first adet rows are drawn,
    // so the bars keep their length when the list is opened. adet must not exceed the list's size.
    const double enBuyuk = enBuyukCiro(liste);
    for (int i = 0; i < adet; ++i) {
        const KafeRaporKirilim &k = liste[i];
        if (i > 0)
            d->addWidget(kafeAyrac());
        // Waiters get the first letter of their name in upper case, or "?" without a name; tables
        // pass false and get none.
        const QString bas =
            basHarf ? (k.ad.isEmpty() ? QStringLiteral("?") : k.ad.left(1).toUpper()) : QString();
        // The middle value is the average ticket: 900 over 6 tickets gives 150, and a row without
        // tickets gives 0 instead of a division by zero.
        d->addWidget(kafeCubukluSatir(
            {.bas = bas,
             .ad = k.ad,
             .oran = enBuyuk > 0 ? k.ciro / enBuyuk : 0,
             .degerler = {QString::number(k.adisyon), kfPara(k.adisyon > 0 ? k.ciro / double(k.adisyon) : 0),
                          kfPara(k.ciro)},
             .esneklikler = {2, 3, 3},
             .adEsnekligi = 5}));
    }
}

} // namespace

QWidget *RaporGovdesi::garsonlar() {
    const QList<KafeRaporKirilim> &liste = rapor_->garsonlar;
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 0);
    d->addWidget(kafeTabloBasligi({{QStringLiteral("Garson"), 5, false},
                                   {QStringLiteral("Adisyon"), 2, true},
                                   {QStringLiteral("Ort."), 3, true},
                                   {QStringLiteral("Ciro"), 3, true}}));
    if (liste.isEmpty())
        d->addWidget(kafeBosSatir(QStringLiteral("Garson kaydı yok")));
    // Waiters are listed in full, unlike the tables, which are folded.
    kirilimSatirlari(d, liste, int(liste.size()), true);
    return kafeRaporKart(govde, kafeRaporBasligi(QStringLiteral("Garsonlar"), {}, Ikon{0xF0C0}),
                         {0, 0, 0, 0});
}

QWidget *RaporGovdesi::masalar() {
    const QList<KafeRaporKirilim> &liste = rapor_->masalar;
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 0);
    d->addWidget(kafeTabloBasligi({{QStringLiteral("Masa"), 5, false},
                                   {QStringLiteral("Adisyon"), 2, true},
                                   {QStringLiteral("Ort."), 3, true},
                                   {QStringLiteral("Ciro"), 3, true}}));
    // The rows live in a container of their own, so opening or folding the list refills only this
    // part.
    auto *tablo = new QWidget;
    tablo->setObjectName(QStringLiteral("kafe-rapor-masalar"));
    dpxDikeyDuzen(tablo, 0);
    masaTablosu_ = tablo;
    d->addWidget(tablo);
    masaTablosunuCiz();
    return kafeRaporKart(govde,
                         kafeRaporBasligi(QStringLiteral("Masalar"),
                                          QString::number(liste.size()) + QStringLiteral(" masa"),
                                          Ikon{0xF0CE}),
                         {0, 0, 0, 0});
}

void RaporGovdesi::masaTablosunuCiz() {
    if (!masaTablosu_ || !rapor_)
        return;
    // The cast relies on masalar() having given the container a vertical layout;
    // kirilimSatirlari() needs that type.
    auto *l = static_cast<QVBoxLayout *>(masaTablosu_->layout());
    bosalt(l);
    const QList<KafeRaporKirilim> &liste = rapor_->masalar;
    if (liste.isEmpty())
        l->addWidget(kafeBosSatir(QStringLiteral("Masa kaydı yok")));
    // Folded, the list shows at most 8 tables; std::min keeps the count within a shorter list.
    kirilimSatirlari(l, liste, tumMasalar_ ? int(liste.size()) : std::min<int>(8, int(liste.size())), false);
    if (liste.size() > 8) {
        QPointer<RaporGovdesi> ben(this);
        l->addWidget(kafeDahaDugmesi(tumMasalar_, int(liste.size()), [ben] {
            if (!ben)
                return;
            // Opens or folds only this table; the flag lasts through redraws until another day is
            // chosen.
            ben->tumMasalar_ = !ben->tumMasalar_;
            ben->masaTablosunuCiz();
        }));
    }
}

QWidget *RaporGovdesi::gunZ() {
    const QList<KafeZOzeti> &liste = rapor_->zKapanislari;
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 0);
    d->addWidget(kafeTabloBasligi({{QStringLiteral("Z no"), 3, false},
                                   {QStringLiteral("Saat"), 2, false},
                                   {QStringLiteral("Beklenen"), 3, true},
                                   {QStringLiteral("Sayılan"), 3, true},
                                   {QStringLiteral("Fark"), 4, true},
                                   {QStringLiteral("Kasa & Banka"), 4, true}},
                                  /*ust*/ nullptr));
    QPointer<RaporGovdesi> ben(this);
    for (int i = 0; i < liste.size(); ++i) {
        if (i > 0)
            d->addWidget(kafeAyrac());
        // A copy for the row and its action, as rapor_ is replaced when the day is loaded again.
        const KafeZOzeti z = liste[i];
        d->addWidget(new KafeGunZSatiri(z, kfBagli(ben, &RaporGovdesi::gundenZAc, z)));
    }
    return kafeRaporKart(
        govde,
        kafeRaporBasligi(QStringLiteral("Günün Z kapanışları"),
                         QString::number(liste.size()) + QStringLiteral(" kapanış · ayrıntı için dokunun"),
                         Ikon{0xF543}),
        {0, 0, 0, 0});
}

QWidget *RaporGovdesi::zGovdesi() {
    QPointer<RaporGovdesi> ben(this);
    const std::optional<KafeHata> zHata = zListeHatasi();
    // The whole view gives way to a card only if no list was ever loaded and the error is a 403 or
    // one for which ucYok() holds. Other errors go to the list panel, which has its own retry.
    if (!zListesi() && zHata && (zHata->kod() == 403 || zHata->ucYok()))
        return kafeDurumKarti(
            *zHata,
            [ben] {
                if (ben)
                    ben->zYukle();
            },
            kWebYolu);
    // A failed further page is kept apart from the list's own error, so the rows already loaded
    // stay with a note.
    const std::exception_ptr dahaHatasi = zListe_->dahaHatasi();
    auto *liste = new KafeZListesiPaneli(
        {.liste = zListesi(),
         .hata = zHata,
         .yukleniyor = zListeYukleniyor(),
         .dahaYukleniyor = zDahaYukleniyor(),
         .dahaHatasi = dahaHatasi ? liste_gorunumu::dahaNotu(hataOlarak(dahaHatasi).mesaj()) : QString(),
         .secili = seciliZ_,
         .sec =
             [ben](qint64 id) {
                 if (ben)
                     ben->zSec(id);
             },
         .daha = kfBagli(ben, &RaporGovdesi::zDaha),
         .tekrar =
             [ben] {
                 if (ben)
                     ben->zYukle();
             }});
    // 420 pixels if the body is at least 1300 wide, otherwise 360. The width is read while
    // building, so a resized window takes effect at the next redraw.
    liste->setFixedWidth(width() >= 1300 ? 420 : 360);
    auto *detay = new KafeZDetayPaneli({.detay = zDetay_,
                                        .hata = zDetayHatasi_,
                                        .yukleniyor = zDetayYukleniyor_,
                                        .yazdir = kfBagli(ben, &RaporGovdesi::zYazdir),
                                        .tekrar = [ben] {
                                            // Retries with zorla, so the detail is requested from
                                            // the server and not looked up in the cache.
                                            if (ben && ben->seciliZ_)
                                                ben->zSec(*ben->seciliZ_, true);
                                        }});
    // The list keeps its fixed width and the detail takes the rest.
    return yatay({{liste, 0}, {detay, 1}});
}

// ---- The screen ----

KafeRaporEkrani::KafeRaporEkrani(Kapsayici &oturum, QWidget *ust) : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("kafe-rapor-ekrani"));
    auto *dis = dpxDikeyDuzen(this);
    const KafeYetki yetki = kafeYetkiProvider(oturum_);
    // Either right is enough. Without both, the shell shows only the notice and govde_ is not
    // created here, so no report is requested.
    if (!yetki.raporlar && !yetki.yonetici) {
        kabuk_ = new KafeKabuk(oturum_, {.sekme = KafeSekme::raporlar,
                                         .govde = kafeYetkiYokKarti(QStringLiteral(
                                             "Kafe raporları için zelpa_kafem.reports yetkisi gerekir."))});
        dis->addWidget(kabuk_);
        return;
    }
    govde_ = new RaporGovdesi(oturum_, kafeRaporIstemciProvider(oturum_));
    kabuk_ = new KafeKabuk(oturum_,
                           {.sekme = KafeSekme::raporlar, .govde = govde_, .altBaslik = govde_->altBaslik()});
    dis->addWidget(kabuk_);
    // Connected only after the shell exists, because basligiGuncelle() writes to it.
    connect(govde_, &RaporGovdesi::baslikDegisti, this, [this] { basligiGuncelle(); });
    // The body's constructor already emitted its signal, before anyone listened, so the header is
    // filled once by hand.
    basligiGuncelle();
}

void KafeRaporEkrani::basligiGuncelle() {
    if (!govde_)
        return;
    kabuk_->altBaslikAyarla(govde_->altBaslik());
    QPointer<RaporGovdesi> g(govde_);
    // Wraps the settings in a function that makes a new button at each call, so the shell receives
    // recipes and not widgets. The settings are captured by value because they outlive this
    // method.
    const auto dugme = [](KafeBaslikDugmesi::Ayar ayar, const QString &anahtar) -> KafeEylemUretici {
        return [ayar, anahtar] {
            auto *b = new KafeBaslikDugmesi(ayar);
            b->setObjectName(anahtar);
            return b;
        };
    };
    const bool gunde = govde_->gorunum() == RaporGovdesi::Gorunum::gun;
    std::function<void()> yenile;
    // While the day is loading the button has no action, so it cannot start a second load; in the
    // Z view it keeps one.
    if (!(gunde && govde_->gunYukleniyor()))
        yenile = [g] {
            if (g)
                g->yenile();
        };
    QList<KafeEylemUretici> eylemler;
    eylemler << dugme({.simge = kYenile,
                       .etiket = QStringLiteral("Yenile"),
                       .eylem = yenile,
                       .kisayol = QStringLiteral("F5"),
                       .etiketiKoru = true},
                      QStringLiteral("kafe-rapor-yenile"));
    if (gunde) {
        std::function<void()> csv;
        // The order matters: raporGuncel() proves that a report is there before bos() is asked of
        // it. An empty day, a day still on its way or a save under way leaves the button without
        // an action.
        if (govde_->raporGuncel() && !govde_->rapor()->bos() && !govde_->kaydediliyor())
            csv = [g] {
                if (g)
                    g->csv();
            };
        eylemler << dugme(
            {.simge = kIndir,
             .etiket = govde_->kaydediliyor() ? QStringLiteral("Kaydediliyor") : QStringLiteral("CSV indir"),
             .eylem = csv,
             .ipucu = QStringLiteral("Gün raporunu Excel'de açılabilen CSV dosyasına kaydeder")},
            QStringLiteral("kafe-rapor-csv"));
    }
    eylemler << dugme({.simge = kWeb,
                       .etiket = QStringLiteral("Web paneli"),
                       .eylem = [] { siteyiAc(kWebYolu); },
                       .ipucu = QStringLiteral("Raporları web panelinde aç")},
                      QStringLiteral("kafe-rapor-web"));
    // The whole set is handed over at each update, so a change of view also removes the CSV button
    // that only the day view has.
    kabuk_->eylemlerAyarla(std::move(eylemler));
}

} // namespace tarvix
