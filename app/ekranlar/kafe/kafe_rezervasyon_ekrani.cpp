/*
 * Runs the cafe's reservation book: it reads the reservations of one day or of seven days, draws
 * them as cards or as a day chart, and carries out creating, editing, status changes and opening a
 * table. A read goes through the list object, whose callbacks set the server's day, the clock
 * offset and the failure banner, and then the screen redraws from that shared state. The outer
 * redraw sets heading, counters, buttons and banners, and ends in the body redraw, which filter,
 * search and view changes call directly. Writes run as coroutines that hold the screen through a
 * QPointer and check it after a wait, because the screen may be gone by then.
 */
#include "app/ekranlar/kafe/kafe_rezervasyon_ekrani.h"

#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/odak_koruma.h"

#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_kasa_kipi.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_rez_acilan_masa.h"
#include "app/ekranlar/kafe/kafe_rez_formu.h"
#include "app/ekranlar/kafe/kafe_rez_gorunum.h"
#include "app/ekranlar/kafe/kafe_rez_istemci.h"
#include "app/ekranlar/kafe/kafe_rez_liste.h"
#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/odak_koruma.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace tarvix {

namespace {

constexpr Ikon kYenile{0xF2F1};
constexpr Ikon kArti{0x2B};
constexpr Ikon kTakvim{0xF133};

// A notice line: an icon, the text in the tone, and "Kapat" when it can be dismissed.
QWidget *bantKur(const QString &metin, bool uyari, std::function<void()> kapat, const QString &anahtar) {
    const KfTon ton = uyari ? kfTonUyari : kfTonTehlike;
    auto *w = new QWidget;
    w->setObjectName(anahtar);
    // A plain QWidget does not paint its palette's Window colour by itself; without this the
    // tone's background would stay invisible.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kfRenk(ton.zemin));
    w->setPalette(p);
    w->setMinimumHeight(44);
    auto *d = dpxYatayDuzen(w, -1, {16, 4, 8, 4});
    d->addWidget(kafe::kfYaziYap((uyari ? QStringLiteral("ⓘ  ") : QStringLiteral("⚠  ")) + metin, 13,
                                 QFont::DemiBold, ton.on),
                 1);
    if (kapat) {
        auto *b = new KfIkonDugme(
            {.simge = Ikon{0xF00D}, .ipucu = QStringLiteral("Kapat"), .eylem = std::move(kapat)});
        d->addWidget(b);
    }
    return w;
}

// The cards laid out in columns of at most 480, 12 apart.
class KartIzgarasi : public QWidget {
public:
    void ekle(QWidget *w) {
        w->setParent(this);
        kartlar_ << w;
    }
    int heightForWidth(int g) const override {
        // The column count is (g + 12) / 492 rounded up, 492 being one card and its gap. At g =
        // 972 it is 984 / 492 = 2 exactly; at g = 1000 it is 1012 / 492 = 2 with a remainder, so
        // 3. resizeEvent repeats this formula and both must change together, or the reported
        // height no longer fits the placed rows.
        const int sutun = std::max(1, (g + 12) / (480 + 12) + ((g + 12) % 492 ? 1 : 0));
        // Rounded up, so a last row that is only partly filled still counts: 7 cards in 3 columns
        // give (7 + 2) / 3 = 3 rows.
        const int satir = (int(kartlar_.size()) + sutun - 1) / sutun;
        const int yuk = kartlar_.isEmpty() ? 0 : kartlar_.first()->height();
        return satir * yuk + std::max(0, satir - 1) * 12;
    }
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override { return {480, heightForWidth(width() > 0 ? width() : 480)}; }

protected:
    void resizeEvent(QResizeEvent *) override {
        const int g = width();
        const int sutun = std::max(1, (g + 12) / 492 + ((g + 12) % 492 ? 1 : 0));
        // The width left after the gaps is shared equally: at g = 1000 with 3 columns, (1000 - 24)
        // / 3 = 325. The cap of 480 matters when integer rounding or a narrow count would leave a
        // card wider than that.
        const int gen = std::min(480, (g - 12 * (sutun - 1)) / sutun);
        for (qsizetype i = 0; i < kartlar_.size(); ++i) {
            QWidget *k = kartlar_.at(i);
            const int s = int(i) % sutun, r = int(i) / sutun;
            k->setGeometry(s * (gen + 12), r * (k->height() + 12), gen, k->height());
            k->show();
        }
        // The parent layout learns the real height here, once the width is known. Without it a
        // scroll area could squeeze the grid below the height its hand-placed cards need.
        setMinimumHeight(heightForWidth(g));
    }

private:
    QList<QWidget *> kartlar_;
};

// The arguments are taken by value because this is a coroutine: they have to live in its frame
// while the question is open, when the caller's strings may already be gone.
QCoro::Task<bool> onayVarsayilan(QWidget *baglam, QString baslik, QString metin, QString onay, bool tehlike) {
    const Ikon ikon;
    co_return co_await kfOnayIste(baglam, baslik, metin, onay, ikon, tehlike);
}

} // namespace

// The hooks are the screen's questions to the user, namely the confirmation and the table picker,
// and they can be replaced through the second constructor. yazAyari keeps its default value here.
KafeRezervasyonEkrani::Kancalar KafeRezervasyonEkrani::varsayilanKancalar() {
    Kancalar k;
    k.onay = onayVarsayilan;
    k.masaSec = [](QWidget *b, QString alt, QString baslik, int kisi, QList<KafeSalon> s, qint64 haric) {
        return kafeRezMasaSec(b, std::move(alt), std::move(baslik), kisi, std::move(s), haric);
    };
    return k;
}

KafeRezervasyonEkrani::KafeRezervasyonEkrani(Kapsayici &oturum, QWidget *ust)
    : KafeRezervasyonEkrani(oturum, varsayilanKancalar(), ust) {}

// The fetch closure holds a plain pointer to the client that the session container provides, so
// the container must outlive this list. The range starts as an empty pair; the screen passes the
// real one with each read.
KafeRezervasyonListesi::KafeRezervasyonListesi(Kapsayici &oturum, QObject *ust)
    : SayfaliListe(
          [istemci = &kafeRezervasyonIstemciProvider(oturum)](std::pair<QString, QString> aralik) {
              return istemci->liste(aralik.first, aralik.second, QString(), QString());
          },
          std::pair<QString, QString>(), ust) {}

// Both overrides only forward to a callback that the screen may have set. An unset std::function
// would throw when called, hence the test.
void KafeRezervasyonListesi::ilkSayfaGeldi() {
    if (geldi)
        geldi();
}

void KafeRezervasyonListesi::yuklenemedi(std::exception_ptr hata, bool, bool satirVar) {
    if (olmadi)
        olmadi(hata, satirVar);
}

// The order matters: the list callbacks are set before anything can read, and a user without the
// view permission leaves the constructor early with only the notice card. In that case govde_
// stays unset and there are no shortcuts and no timer, which is why the load and draw methods
// begin by testing govde_.
KafeRezervasyonEkrani::KafeRezervasyonEkrani(Kapsayici &oturum, Kancalar kancalar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kancalar_(std::move(kancalar)),
      liste_(new KafeRezervasyonListesi(oturum, this)), mesgul_(new SatirMesgulleri(this)) {
    connect(mesgul_, &SatirMesgulleri::degisti, this, [this] { govdeCiz(); });
    liste_->geldi = [this] {
        const KafeRezListe &l = *liste();
        if (!l.bugun.isEmpty())
            bugun_ = l.bugun;
        // The first read goes out without a chosen day, so the server's range start decides which
        // day the screen shows. If the answer has no start the server's today is used, and if
        // neither reads as a date, the local one. A day that is already chosen is not touched.
        if (!gun_)
            gun_ = kfRezGunOku(l.baslangic.isEmpty() ? bugun_ : l.baslangic).value_or(QDate::currentDate());
        // Server time minus local time, in milliseconds. With the server at 19:31:00 and this
        // machine at 19:30:00 the offset is +60000, and simdi() adds it back. Without a server
        // time the previous offset stays.
        if (l.sunucuZamani)
            saatFarki_ = std::chrono::milliseconds(QDateTime::currentDateTime().msecsTo(*l.sunucuZamani));
    };
    liste_->olmadi = [this](std::exception_ptr hata, bool) {
        // With no list the failure is the body's card; over a list only a read asked for says so.
        if (liste() && !sessiz_)
            bant_ = QStringLiteral("Liste yenilenemedi: ") + kfRezHataMetni(hata);
    };
    setObjectName(QStringLiteral("kafe-rezervasyon-ekrani"));
    setFocusPolicy(Qt::StrongFocus);
    auto *dis = dpxDikeyDuzen(this);
    if (!kafeYetkiProvider(oturum_).gor) {
        kabuk_ = new KafeKabuk(oturum_, {.sekme = KafeSekme::rezervasyon,
                                         .govde = kafeYetkiYokKarti(QStringLiteral(
                                             "Rezervasyonlar için zelpa_kafem.view yetkisi gerekir."))});
        dis->addWidget(kabuk_);
        return;
    }
    govde_ = new QWidget;
    dpxDikeyDuzen(govde_);
    bantYeri_ = new QWidget;
    dpxDikeyDuzen(bantYeri_, 0);
    kabuk_ =
        new KafeKabuk(oturum_, {.sekme = KafeSekme::rezervasyon, .govde = govde_, .bantlar = {bantYeri_}});
    dis->addWidget(kabuk_);
    arama_ =
        new KfGirdi({.ipucu = QStringLiteral("Ad, telefon, masa ara"), .degisti = [this](const QString &m) {
                         aramaMetni_ = m;
                         govdeCiz();
                     }});
    arama_->setObjectName(QStringLiteral("rez-arama"));
    auto *yeniKisayol = new QShortcut(QKeySequence(QStringLiteral("Ctrl+N")), this);
    connect(yeniKisayol, &QShortcut::activated, this, [this] { yeni(); });
    auto *aramaKisayol = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this);
    connect(aramaKisayol, &QShortcut::activated, this, [this] {
        if (arama_->satirAlani())
            arama_->satirAlani()->setFocus();
    });
    yoklama_ = new QTimer(this);
    // Milliseconds, so the poll is due every 30 seconds; yokla() itself decides whether a tick
    // leads to a request.
    yoklama_->setInterval(30000);
    connect(yoklama_, &QTimer::timeout, this, [this] { yokla(); });
    yoklama_->start();
    // Draws the first state at once, while the initial read is put off to the event loop. The
    // constructor thus returns before a request starts, and the widget is complete when the first
    // answer arrives.
    ciz();
    QPointer<KafeRezervasyonEkrani> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (ben)
            ben->yukle();
    });
}

KafeRezervasyonEkrani::~KafeRezervasyonEkrani() {
    // The search field lives outside the body's layout while the body is rebuilt.
    if (arama_ && !arama_->parent())
        delete arama_;
}

// Takes the keyboard focus on being shown, which the StrongFocus policy set in the constructor
// allows.
void KafeRezervasyonEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    setFocus();
}

void KafeRezervasyonEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The toolbar changes its layout at 1180.
    const bool genis = width() >= 1180;
    // The body is rebuilt on the first resize and when the width crosses 1180, not on every pixel.
    // Going from 1100 to 1300 rebuilds, from 1200 to 1300 does not. aracCubugu() tests the same
    // 1180, so the two numbers must stay equal.
    if (govde_ && (sonGenislik_ == 0 || (sonGenislik_ >= 1180) != genis)) {
        sonGenislik_ = width();
        govdeCiz();
    }
    sonGenislik_ = width();
}

// Either role is enough to write. The result decides whether the new-reservation buttons exist,
// whether the cards and the detail window get their actions, and whether the read-only notice is
// shown.
bool KafeRezervasyonEkrani::yazabilir() const {
    const KafeYetki y = kafeYetkiProvider(oturum_);
    return y.garson || y.kasiyer;
}

// The server's clock as far as the last answer told it. Counters, the chart's time mark and the
// cards' minute differences use this, so a wrongly set local clock does not shift them.
QDateTime KafeRezervasyonEkrani::simdi() const {
    return QDateTime::currentDateTime().addMSecs(saatFarki_.count());
}

// Both ends belong to the range, so a week is the start day plus 6: from "2025-03-05" to
// "2025-03-11". The week begins at the chosen day, not on a Monday. Before a day is known the pair
// is empty, which is what the first read sends.
std::pair<QString, QString> KafeRezervasyonEkrani::aralik() const {
    if (!gun_)
        return {};
    if (kip_ == Kip::gun)
        return {kfRezGun(*gun_), kfRezGun(*gun_)};
    return {kfRezGun(*gun_), kfRezGun(gun_->addDays(6))};
}

QString KafeRezervasyonEkrani::baslikTarihi() const {
    if (!gun_)
        return {};
    if (kip_ == Kip::hafta)
        return kfRezGunKisa(*gun_) + QStringLiteral(" – ") + kfRezGunKisa(gun_->addDays(6));
    const QString g = kfRezGun(*gun_);
    return (g == bugun_ ? QStringLiteral("Bugün · ") : QString()) + kfRezGunUzun(g);
}

// Applies the status filter and the search to the loaded list without asking the server, and keeps
// the server's order. Both conditions must hold; an unset filter lets every status through.
QList<KafeRezervasyon> KafeRezervasyonEkrani::gorunen() const {
    QList<KafeRezervasyon> l;
    if (!liste())
        return l;
    const QString q = aramaMetni_.trimmed();
    for (const KafeRezervasyon &r : liste()->rezervasyonlar)
        if ((!suzgec_ || r.durum == *suzgec_) && r.aramaEslesir(q))
            l << r;
    return l;
}

// The order is fixed: failure, truncation, read-only. ciz() picks texts by position, so a new
// notice put between these would make it show the wrong one.
QStringList KafeRezervasyonEkrani::bantlar() const {
    QStringList l;
    if (!bant_.isEmpty())
        l << bant_;
    if (liste() && liste()->kesildi)
        l << QStringLiteral(
            "Bu aralıkta 500'den fazla rezervasyon var; ilk 500 gösteriliyor. Aralığı daraltın.");
    if (!yazabilir())
        l << QStringLiteral(
            "Yalnız görüntüleme: rezervasyon girmek için garson yetkisi (zelpa_kafem.waiter) gerekir.");
    return l;
}

// Reads list and halls and redraws when both are done. A quiet read, used by the poll and after
// writes, shows no busy state and leaves no failure banner over an existing list; the flag is
// stored before the read starts because the list's failure callback looks at it.
QCoro::Task<> KafeRezervasyonEkrani::yukle(bool sessiz) {
    if (!govde_)
        co_return;
    QPointer<KafeRezervasyonEkrani> ben(this);
    sessiz_ = sessiz;
    const auto [bas, bit] = aralik();
    // The halls are read beside the list; a failed hall read only leaves the halls as they were.
    QCoro::Task<> salon = salonlariOku();
    // QCoro tasks start running when called, not when awaited, so both reads are under way before
    // the first co_await. Awaiting them one after the other therefore costs the longer of the two,
    // not the sum.
    QCoro::Task<> okuma = liste_->oku({bas, bit}, true);
    // A poll's read draws nothing before its answer.
    if (!sessiz)
        ciz();
    co_await std::move(okuma);
    co_await std::move(salon);
    // The only use of the screen after the waits, and it goes through the QPointer: the window may
    // have been closed while the reads were running.
    if (ben)
        ben->ciz();
}

QCoro::Task<> KafeRezervasyonEkrani::salonlariOku() {
    QPointer<KafeRezervasyonEkrani> ben(this);
    KafeIstemci *kafe = &kafeIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<KafeSalonlar>> salonYaniti = yanitiBekle(kafe->salonlar());
    const auto [salonlar, salonHatasi] = co_await std::move(salonYaniti);
    // A failed read has no value, so salonlar_ keeps its former content. The failure itself is not
    // reported.
    if (!ben || !salonlar)
        co_return;
    ben->salonlar_ = salonlar->salonlar;
    // The halls shape the chart, so only that view is redrawn at once; the list view would look
    // the same.
    if (ben->gorunum_ == Gorunum::cizelge)
        ben->govdeCiz();
}

// Asks the server for its revision and reads the list again only when it differs from the loaded
// one. A tick is skipped while the screen is hidden, a previous poll is still running, a row is
// busy with a write, no list has loaded yet, or the application is hidden or suspended.
QCoro::Task<> KafeRezervasyonEkrani::yokla() {
    const Qt::ApplicationState durum = QGuiApplication::applicationState();
    if (!isVisible() || yoklaniyor_ || !mesgul_->bos() || !liste() || durum == Qt::ApplicationHidden ||
        durum == Qt::ApplicationSuspended)
        co_return;
    yoklaniyor_ = true;
    QPointer<KafeRezervasyonEkrani> ben(this);
    KafeIstemci *kafe = &kafeIstemciProvider(oturum_);
    try {
        const KafeRev r = co_await kafe->rev();
        if (!ben)
            co_return;
        // An empty revision tells nothing and must not count as a change, or each poll would load
        // the whole list.
        if (!r.rev.isEmpty() && ben->liste() && r.rev != ben->liste()->rev)
            co_await ben->yukle(true);
    } catch (...) {
    }
    // Reached after success and after a swallowed failure alike. If the flag stayed set, the guard
    // at the top would block later polls.
    if (ben)
        ben->yoklaniyor_ = false;
}

// Without a mode the current one is kept, as the arrow buttons need; the day pills and the
// calendar pass one.
void KafeRezervasyonEkrani::gunSec(QDate gun, std::optional<Kip> kip) {
    gun_ = gun;
    if (kip)
        kip_ = *kip;
    // The chart draws a single day, so a week falls back to the list. The view stays on the list
    // when the user returns to a day.
    if (kip_ == Kip::hafta && gorunum_ == Gorunum::cizelge)
        gorunum_ = Gorunum::liste;
    ciz();
    yukle();
}

void KafeRezervasyonEkrani::suzgeciTemizle() {
    arama_->metinAyarla({});
    // The text and its copy are both cleared here, so the result does not depend on whether the
    // field reports a change made by code.
    aramaMetni_.clear();
    suzgec_.reset();
    govdeCiz();
}

void KafeRezervasyonEkrani::gorunumSec(Gorunum g) {
    gorunum_ = g;
    govdeCiz();
}

void KafeRezervasyonEkrani::suzgecSec(std::optional<KafeRezDurum> d) {
    suzgec_ = d;
    govdeCiz();
}

// One step is a day or seven days by the mode: adim = -1 on the week from 2025-03-05 leads to the
// one from 2025-02-26. Without a chosen day there is nothing to count from.
void KafeRezervasyonEkrani::kaydir(int adim) {
    if (!gun_)
        return;
    gunSec(gun_->addDays(kip_ == Kip::gun ? adim : adim * 7));
}

// Redraws the shell around the body and then the body. Call it when the list, the day, the
// permissions or a banner changed; for filter, search and view changes govdeCiz() is enough.
void KafeRezervasyonEkrani::ciz() {
    if (!govde_)
        return;
    kabuk_->altBaslikAyarla(!gun_ ? QStringLiteral("Rezervasyon defteri")
                                  : (kip_ == Kip::hafta ? QStringLiteral("Hafta: ") : QString()) +
                                        baslikTarihi());
    if (liste()) {
        const QTime t = simdi().time();
        // The time is given as minutes since midnight, the same measure as
        // KafeRezervasyon::dakika(): 19:30 is 19 * 60 + 30 = 1170.
        kabuk_->kpilerAyarla(kafeRezKpiler(*liste(), bugun_, t.hour() * 60 + t.minute()));
    } else {
        kabuk_->kpilerAyarla({});
    }
    QPointer<KafeRezervasyonEkrani> ben(this);
    QList<KafeEylemUretici> eylemler;
    const bool yukleniyor = this->yukleniyor();
    // The shell gets functions that build the buttons, not the buttons. The busy state is captured
    // as it is now, so the button changes its enabled state only through another ciz().
    eylemler << [ben, yukleniyor]() -> QWidget * {
        auto *b =
            new KafeBaslikDugmesi({.simge = kYenile, .etiket = QStringLiteral("Yenile"), .eylem = [ben] {
                                       if (ben)
                                           ben->yukle();
                                   }});
        b->setObjectName(QStringLiteral("rez-yenile"));
        b->setEnabled(!yukleniyor);
        return b;
    };
    if (yazabilir()) {
        const bool bugunYok = bugun_.isEmpty();
        eylemler << [ben, bugunYok]() -> QWidget * {
            auto *b = new KafeBaslikDugmesi({.simge = kArti,
                                             .etiket = QStringLiteral("Yeni rezervasyon"),
                                             .eylem = kfBagli(ben, &KafeRezervasyonEkrani::yeni),
                                             .kisayol = QStringLiteral("Ctrl+N"),
                                             .birincil = true});
            b->setObjectName(QStringLiteral("rez-yeni"));
            // Disabled until the server's today is known, because yeni() gives up without it.
            b->setEnabled(!bugunYok);
            return b;
        };
    }
    kabuk_->eylemlerAyarla(eylemler);
    // The old notices go first; otherwise each redraw would add another set below them.
    kafe::hemenBosalt(bantYeri_->layout());
    if (!bant_.isEmpty())
        bantYeri_->layout()->addWidget(bantKur(
            bant_, false,
            [ben] {
                if (ben) {
                    ben->bant_.clear();
                    ben->ciz();
                }
            },
            QStringLiteral("rez-bant")));
    // The truncation text is at index 0 of bantlar() without a failure and at 1 behind one.
    if (liste() && liste()->kesildi)
        bantYeri_->layout()->addWidget(
            bantKur(bantlar().at(bant_.isEmpty() ? 0 : 1), true, {}, QStringLiteral("rez-bant-500")));
    // The read-only text is appended last in bantlar(), so last() finds it whatever comes before.
    if (!yazabilir())
        bantYeri_->layout()->addWidget(
            bantKur(bantlar().last(), true, {}, QStringLiteral("rez-bant-salt-okunur")));
    govdeCiz();
}

// Rebuilds the body from the current state in a fixed order of cases: failure card, loading card,
// then toolbar, pills and content. The later helpers dereference liste() without a test and rely
// on the returns made here.
void KafeRezervasyonEkrani::govdeCiz() {
    if (!govde_)
        return;
    QLayout *d = govde_->layout();
    // The search field outlives the rebuilt body: it keeps its text, focus and cursor.
    const OdakKoruma odak(arama_);
    // The field is a child of the old toolbar, and a deleted Qt parent deletes its children. It
    // has to be detached before the layout is emptied; aracCubugu() puts it into the new toolbar.
    // In the failure and loading cases it stays without a parent, which the destructor takes care
    // of.
    if (arama_->parentWidget())
        arama_->setParent(nullptr);
    kafe::hemenBosalt(d);
    QPointer<KafeRezervasyonEkrani> ben(this);
    // A stored failure is shown only when no new read is running, so pressing retry replaces the
    // card with the loading state or the list.
    if (const std::exception_ptr h = liste_->hata(); h && !yukleniyor()) {
        d->addWidget(kafeDurumKarti(
            KafeHata::den(h),
            [ben] {
                if (ben)
                    ben->yukle();
            },
            QStringLiteral("/zelpa-kafem/rezervasyonlar")));
        return;
    }
    if (!liste()) {
        d->addWidget(new KfYukleniyor(QStringLiteral("Rezervasyonlar yükleniyor…")));
        return;
    }
    // The cast relies on govde_ having been given a vertical layout in the constructor.
    static_cast<QVBoxLayout *>(d)->setSpacing(12);
    d->addWidget(aracCubugu());
    d->addWidget(durumHaplari());
    if (yukleniyor()) {
        auto *cubuk = dpxMesgulCizgisi(2);
        d->addWidget(cubuk);
    }
    static_cast<QVBoxLayout *>(d)->addWidget(icerik(), 1);
}

// Builds the date row, the view pills and the search field anew on each body redraw. The pressed
// states are worked out from gun_, kip_ and gorunum_; the buttons hold no state of their own.
QWidget *KafeRezervasyonEkrani::aracCubugu() {
    QPointer<KafeRezervasyonEkrani> ben(this);
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 8);
    auto *tarihler = new QHBoxLayout;
    tarihler->setSpacing(6);
    const bool hafta = kip_ == Kip::hafta;
    const std::optional<QDate> bugun = kfRezGunOku(bugun_);
    auto *onceki = new KfIkonDugme(
        {.simge = Ikon{0xF053},
         .ipucu = hafta ? QStringLiteral("Önceki hafta") : QStringLiteral("Önceki gün"),
         .eylem = gun_ ? std::function<void()>(kfBagli(ben, &KafeRezervasyonEkrani::kaydir, -1)) : nullptr,
         .kenarli = true});
    onceki->setObjectName(QStringLiteral("rez-onceki"));
    tarihler->addWidget(onceki);
    // The three day pills compare the shown day with the server's today, not the local one. With
    // today at 2025-03-05, day mode on 03-05 marks the first, on 03-06 the second, and a week
    // starting on 03-05 the third. If bugun_ does not read, none is marked.
    const bool bugunSecili = !hafta && gun_ && bugun && *gun_ == *bugun;
    const bool yarinSecili = !hafta && gun_ && bugun && *gun_ == bugun->addDays(1);
    const bool haftaSecili = hafta && gun_ && bugun && *gun_ == *bugun;
    // While the server's today is unknown the pills get no action, so the invalid placeholder date
    // below cannot reach gunSec().
    const auto hap = [&](const QString &etiket, bool secili, std::function<void()> eylem,
                         const QString &anahtar) {
        auto *h =
            new KfHap({.etiket = etiket, .secili = secili, .eylem = bugun ? std::move(eylem) : nullptr});
        h->setObjectName(anahtar);
        tarihler->addWidget(h);
    };
    const QDate b = bugun.value_or(QDate());
    hap(
        QStringLiteral("Bugün"), bugunSecili,
        [ben, b] {
            if (ben)
                ben->gunSec(b, Kip::gun);
        },
        QStringLiteral("rez-bugun"));
    hap(
        QStringLiteral("Yarın"), yarinSecili,
        [ben, b] {
            if (ben)
                ben->gunSec(b.addDays(1), Kip::gun);
        },
        QStringLiteral("rez-yarin"));
    hap(
        QStringLiteral("Bu hafta"), haftaSecili,
        [ben, b] {
            if (ben)
                ben->gunSec(b, Kip::hafta);
        },
        QStringLiteral("rez-hafta"));
    auto *sonraki = new KfIkonDugme(
        {.simge = Ikon{0xF054},
         .ipucu = hafta ? QStringLiteral("Sonraki hafta") : QStringLiteral("Sonraki gün"),
         .eylem = gun_ ? std::function<void()>(kfBagli(ben, &KafeRezervasyonEkrani::kaydir, 1)) : nullptr,
         .kenarli = true});
    sonraki->setObjectName(QStringLiteral("rez-sonraki"));
    tarihler->addWidget(sonraki);
    // A shown day or week that fits none of the three pills belongs to the calendar pill, which
    // then carries its date as label. With today at 2025-03-05, choosing 03-09 marks this one.
    const bool takvimSecili = gun_ && !bugunSecili && !yarinSecili && !haftaSecili;
    auto *takvim =
        new KfHap({.etiket = takvimSecili ? baslikTarihi() : QStringLiteral("Takvim"),
                   .secili = takvimSecili,
                   .eylem =
                       [ben] {
                           if (!ben)
                               return;
                           const QDate ilk = ben->gun_.value_or(QDate::currentDate());
                           // The coroutine lambda captures nothing and gets its values as
                           // parameters. Parameters are copied into the coroutine's frame, while
                           // captures would vanish with the lambda object when the click handler
                           // returns and the date window is still open.
                           auto gorev = [](QPointer<KafeRezervasyonEkrani> e, QDate ilk) -> QCoro::Task<> {
                               // The limits count from the day being shown, not from today: 730
                               // days back and 400 ahead. A dismissed window yields no value and
                               // changes nothing.
                               const std::optional<QDate> g =
                                   co_await kafeRezTarihSor(e, ilk, ilk.addDays(-730), ilk.addDays(400));
                               if (e && g)
                                   e->gunSec(*g, Kip::gun);
                           };
                           gorev(ben, ilk);
                       },
                   .simge = kTakvim});
    takvim->setObjectName(QStringLiteral("rez-takvim-hap"));
    tarihler->addWidget(takvim);
    auto *gorunumler = new QHBoxLayout;
    gorunumler->setSpacing(6);
    // From here on this local pill hides the method liste() inside the function.
    auto *liste = new KfHap({.etiket = QStringLiteral("Liste"),
                             .secili = gorunum_ == Gorunum::liste || hafta,
                             .eylem = kfBagli(ben, &KafeRezervasyonEkrani::gorunumSec, Gorunum::liste),
                             .simge = Ikon{0xF03A}});
    liste->setObjectName(QStringLiteral("rez-gorunum-liste"));
    auto *cizelge = new KfHap({.etiket = QStringLiteral("Çizelge"),
                               .secili = gorunum_ == Gorunum::cizelge && !hafta,
                               .eylem = hafta ? std::function<void()>() : [ben] { if (ben) ben->gorunumSec(Gorunum::cizelge); },
                               .simge = Ikon{0xF0CE}});
    cizelge->setObjectName(QStringLiteral("rez-gorunum-cizelge"));
    cizelge->setEnabled(!hafta);
    gorunumler->addWidget(liste);
    gorunumler->addWidget(cizelge);
    if (width() >= 1180) {
        auto *satir = new QHBoxLayout;
        satir->addLayout(tarihler);
        satir->addStretch(1);
        arama_->setFixedWidth(300);
        satir->addWidget(arama_);
        satir->addSpacing(12);
        satir->addLayout(gorunumler);
        d->addLayout(satir);
    } else {
        tarihler->addStretch(1);
        d->addLayout(tarihler);
        auto *satir = new QHBoxLayout;
        // The same field survives the rebuild, so the fixed width of 300 from the wide layout has
        // to be undone; setFixedWidth sets both the minimum and the maximum.
        arama_->setMinimumWidth(0);
        arama_->setMaximumWidth(QWIDGETSIZE_MAX);
        satir->addWidget(arama_, 1);
        satir->addLayout(gorunumler);
        d->addLayout(satir);
    }
    return w;
}

// The numbers on the pills come from the list's own counters, not from the filtered rows, so they
// do not change while the user searches or filters. Needs a loaded list.
QWidget *KafeRezervasyonEkrani::durumHaplari() {
    QPointer<KafeRezervasyonEkrani> ben(this);
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 6);
    auto *tumu = new KfHap({.etiket = QStringLiteral("Tümü"),
                            .secili = !suzgec_,
                            .eylem =
                                [ben] {
                                    if (ben)
                                        ben->suzgecSec(std::nullopt);
                                },
                            .sayi = liste()->toplam()});
    tumu->setObjectName(QStringLiteral("rez-durum-tumu"));
    d->addWidget(tumu);
    for (KafeRezDurum durum : kKafeRezDurumlari) {
        const bool secili = suzgec_ == durum;
        auto *h = new KfHap({.etiket = kafeRezDurumEtiketi(durum),
                             .secili = secili,
                             .eylem =
                                 [ben, durum, secili] {
                                     // Clicking the pill that is already selected clears the
                                     // filter; another one replaces it. Only one status can be
                                     // chosen at a time.
                                     if (ben)
                                         ben->suzgecSec(secili ? std::nullopt : std::optional(durum));
                                 },
                             .sayi = liste()->sayac.value(durum),
                             .ton = kafeRezTon(durum)});
        h->setObjectName(QStringLiteral("rez-durum-") + kafeRezDurumKelimesi(durum));
        d->addWidget(h);
    }
    d->addStretch(1);
    return w;
}

// Picks the content in this order: no reservations at all, the day chart, the cards, and finally
// the note that the filter matches nothing. The chart comes before the check on matches, so it is
// drawn even when the filter leaves no block for it.
QWidget *KafeRezervasyonEkrani::icerik() {
    QPointer<KafeRezervasyonEkrani> ben(this);
    const bool hafta = kip_ == Kip::hafta;
    // Tests the unfiltered list, so this card means the range itself is empty. A search without
    // hits ends in the last card of the function, which offers to clear the filter instead.
    if (liste()->rezervasyonlar.isEmpty()) {
        QWidget *eylem = nullptr;
        if (yazabilir()) {
            auto *b = new KfDugme({.etiket = QStringLiteral("Yeni rezervasyon"),
                                   .simge = kArti,
                                   .eylem = kfBagli(ben, &KafeRezervasyonEkrani::yeni),
                                   .tusIpucu = QStringLiteral("Ctrl+N")});
            eylem = b;
        }
        return new KfBos(
            {.simge = kTakvim,
             .baslik = hafta ? QStringLiteral("Bu hafta rezervasyon yok")
                             : QStringLiteral("Bu gün için rezervasyon yok"),
             .aciklama = baslikTarihi() +
                         QStringLiteral(
                             " için kayıt bulunmuyor. Telefonla gelen rezervasyonu hemen ekleyebilirsiniz."),
             .eylem = eylem});
    }
    const QList<KafeRezervasyon> gorunenler = gorunen();
    const QTime t = simdi().time();
    const int simdiDk = t.hour() * 60 + t.minute();
    if (gorunum_ == Gorunum::cizelge && !hafta) {
        QList<KafeRezervasyon> bloklar;
        // Cancelled and no-show reservations do not hold a table, so the chart leaves them out
        // even when the status filter asks for them.
        for (const KafeRezervasyon &r : gorunenler)
            if (r.durum != KafeRezDurum::iptal && r.durum != KafeRezDurum::gelmedi)
                bloklar << r;
        // The time mark appears only when the shown day is the server's today; on another day the
        // current minute would have no meaning.
        const std::optional<int> simdiOlcu =
            liste()->bugun == aralik().first ? std::optional(simdiDk) : std::nullopt;
        auto *c =
            new kafe::Cizelge(salonlar_, bloklar, simdiOlcu, kfBagli(ben, &KafeRezervasyonEkrani::detay));
        return new kafe::CizelgeAlani(c);
    }
    if (!gorunenler.isEmpty()) {
        auto *alan = dpxKaydirmaAlani();
        auto *ic = new QWidget;
        auto *d = dpxDikeyDuzen(ic, 12, {0, 0, 0, 16});
        // Collects the days in the order they first appear, so the sections follow the server's
        // order and a day without a visible reservation gets no heading.
        QStringList gunler;
        for (const KafeRezervasyon &r : gorunenler)
            if (!gunler.contains(r.tarih))
                gunler << r.tarih;
        // In day mode a single placeholder entry makes the loop below run once, without a heading
        // and without comparing dates.
        if (!hafta)
            gunler = QStringList{QString()};
        const bool yaz = yazabilir();
        for (const QString &g : gunler) {
            if (hafta) {
                // The heading counts all visible reservations of the day but adds up only the
                // guests who are expected or came. Parties of 4 and 2 that are active and one of 5
                // that is neither active nor arrived give 3 reservations and 6 guests.
                int n = 0, kisi = 0;
                for (const KafeRezervasyon &r : gorunenler)
                    if (r.tarih == g) {
                        ++n;
                        if (r.aktif || r.durum == KafeRezDurum::geldi)
                            kisi += r.kisi;
                    }
                auto *bas = new QHBoxLayout;
                bas->addWidget(
                    kafe::kfYaziYap((g == bugun_ ? QStringLiteral("Bugün · ") : QString()) + kfRezGunUzun(g),
                                    15, QFont::Bold, KfPalet::murekkep));
                bas->addWidget(
                    new KfRozet({.metin = QStringLiteral("%1 rezervasyon · %2 kişi").arg(n).arg(kisi)}));
                bas->addStretch(1);
                d->addLayout(bas);
            }
            auto *izgara = new KartIzgarasi;
            for (const KafeRezervasyon &r : gorunenler) {
                if (hafta && r.tarih != g)
                    continue;
                // Minutes since the start, for active reservations of today only. At 19:45 a
                // reservation for 19:30 gives 1185 - 1170 = 15; at 19:00 it gives -30, so a
                // negative value means it is still to come.
                std::optional<int> fark;
                if (r.aktif && r.tarih == bugun_)
                    fark = simdiDk - r.dakika();
                // The actions outlive this function and its local list, and a poll may replace the
                // loaded one meanwhile. They therefore work on the reservation as the card showed
                // it.
                const KafeRezervasyon kopya = r;
                kafe::RezKartEylemleri e{.detay = kfBagli(ben, &KafeRezervasyonEkrani::detay, kopya),
                                         .masaAc = kfBagli(ben, &KafeRezervasyonEkrani::masaAc, kopya),
                                         .duzenle = kfBagli(ben, &KafeRezervasyonEkrani::duzenle, kopya),
                                         .durum = kfBagli(ben, &KafeRezervasyonEkrani::durumDegistir, kopya)};
                izgara->ekle(new kafe::RezKarti(r, fark, yaz, mesgul_->mesgul(r.id), e));
            }
            d->addWidget(izgara);
        }
        d->addStretch(1);
        alan->setWidget(ic);
        return alan;
    }
    QWidget *temizleDugmesi = new KfDugme({.etiket = QStringLiteral("Süzgeci temizle"),
                                           .eylem = kfBagli(ben, &KafeRezervasyonEkrani::suzgeciTemizle),
                                           .tur = KfDugmeTuru::ikincil});
    const QString q = aramaMetni_.trimmed();
    return new KfBos({.simge = Ikon{0xF002},
                      .baslik = QStringLiteral("Süzgece uyan rezervasyon yok"),
                      .aciklama = q.isEmpty()
                                      ? QString()
                                      : QLatin1Char('"') + q + QStringLiteral("\" araması için sonuç yok."),
                      .eylem = temizleDugmesi});
}

// The second line of the notification has one place: the server's warnings take it when there are
// any, otherwise the date and party size.
void KafeRezervasyonEkrani::uyarilarlaBildir(const QString &baslik, const KafeRezYazmaSonucu &s) {
    const KafeRezervasyon &r = s.rezervasyon;
    const QString uyari = s.uyariMetni();
    const QString alt = uyari.isEmpty() ? kfRezGunUzun(r.tarih) + QStringLiteral(" · %1 kişi").arg(r.kisi)
                                        : QStringLiteral("Uyarı: ") + uyari;
    dpxBildirim(this, baslik + QStringLiteral(": ") + r.saat + QLatin1Char(' ') + r.ad, {.alt = alt});
}

// Replaces the one row in the loaded list so the change shows before the next read. An id that is
// not in the list changes nothing, and counters come right with the reload that follows.
void KafeRezervasyonEkrani::yerinde(const KafeRezervasyon &r) {
    if (r.id > 0)
        liste_->satirlariGuncelle([&r](KafeRezListe &l) { l = l.ile(r); });
}

void KafeRezervasyonEkrani::hataGoster(const KafeHata &h) {
    bant_ = kfRezHataMetni(h);
    ciz();
}

// Tells whether a failure means the shown list may be out of date. That holds for an unclear
// outcome, where the write may have gone through, and for codes that contradict what the screen
// shows, such as a closed or missing reservation. Other refusals leave the list as it is.
bool KafeRezervasyonEkrani::tazelemeIster(const KafeHata &h) {
    if (h.belirsiz())
        return true;
    for (const char *k :
         {"GECERSIZ_GECIS", "REZERVASYON_KAPALI", "REZERVASYON_YOK", "DURUM_DEGISTI", "MASA_DOLU"})
        if (h.kodMu(QString::fromLatin1(k)))
            return true;
    return false;
}

const QSet<QString> &KafeRezervasyonEkrani::mesgul() const {
    return mesgul_->anahtarlar();
}

QString KafeRezervasyonEkrani::kasaRotasi() const {
    return kafeRezKasaRotasi(kafeKasaKipiProvider(oturum_).deger(), kafeYetkiProvider(oturum_));
}

// Opens the form for a new reservation and afterwards brings the screen to where the saved one can
// be seen. The guard is repeated here because the Ctrl+N shortcut reaches this without a button.
QCoro::Task<> KafeRezervasyonEkrani::yeni() {
    if (!yazabilir() || bugun_.isEmpty())
        co_return;
    QPointer<KafeRezervasyonEkrani> ben(this);
    // If the server's today does not read as a date, the early fallback lets the shown day pass
    // the comparison below.
    const QDate bugun = kfRezGunOku(bugun_).value_or(QDate(2000, 1, 1));
    // The form starts on the shown day unless it lies in the past or a week is shown; then it
    // starts today. With today at 2025-03-05, a shown 03-08 is kept and 03-01 becomes 03-05.
    const QString tarih = kip_ == Kip::gun && gun_ && *gun_ >= bugun ? kfRezGun(*gun_) : bugun_;
    KafeRezervasyonFormu::Girdi girdi{
        .bugun = bugun_, .salonlar = salonlar_, .simdi = simdi(), .tarih = tarih};
    KafeRezervasyonIstemci *istemci = &kafeRezervasyonIstemciProvider(oturum_);
    const std::optional<KafeRezYazmaSonucu> s = co_await kafeRezervasyonFormuAc(this, *istemci, girdi);
    if (!ben || !s)
        co_return;
    ben->uyarilarlaBildir(QStringLiteral("Rezervasyon kaydedildi"), *s);
    const auto [bas, bit] = ben->aralik();
    const std::optional<QDate> yeniGun = kfRezGunOku(s->rezervasyon.tarih);
    // The dates are compared as text, which works because year, month and day come in this order
    // with leading zeros: "2025-03-05" < "2025-03-11". Inside the range a quiet read is enough;
    // outside it the screen moves to the new day.
    if (!yeniGun || (s->rezervasyon.tarih >= bas && s->rezervasyon.tarih <= bit))
        ben->yukle(true);
    else
        ben->gunSec(*yeniGun, Kip::gun);
}

// The window only reports what was chosen, and the action starts after it has closed. The three
// are exclusive and checked in this order; the reservation is the copy passed in, not a fresh one.
QCoro::Task<> KafeRezervasyonEkrani::detay(KafeRezervasyon r) {
    QPointer<KafeRezervasyonEkrani> ben(this);
    const std::optional<KafeRezEylem> e = co_await kafeRezDetayAc(this, r, yazabilir());
    if (!ben || !e)
        co_return;
    if (e->masaAc)
        ben->masaAc(r);
    else if (e->duzenle)
        ben->duzenle(r);
    else if (e->durum)
        ben->durumDegistir(r, *e->durum);
}

QCoro::Task<> KafeRezervasyonEkrani::duzenle(KafeRezervasyon r) {
    QPointer<KafeRezervasyonEkrani> ben(this);
    KafeRezervasyonFormu::Girdi girdi{
        .bugun = bugun_, .salonlar = salonlar_, .simdi = simdi(), .tarih = r.tarih, .mevcut = r};
    KafeRezervasyonIstemci *istemci = &kafeRezervasyonIstemciProvider(oturum_);
    const std::optional<KafeRezYazmaSonucu> s = co_await kafeRezervasyonFormuAc(this, *istemci, girdi);
    if (!ben)
        co_return;
    if (s) {
        ben->yerinde(s->rezervasyon);
        ben->uyarilarlaBildir(QStringLiteral("Rezervasyon güncellendi"), *s);
    }
    // Runs also when the form was closed without saving, so the list is up to date after it in
    // either case.
    ben->yukle(true);
}

namespace {

// What a state change's send left for the report: the stored reservation, or the refusal.
struct RezDurumSonu {
    std::optional<KafeRezYazmaSonucu> sonuc;
    std::optional<KafeHata> hata;
    bool tazele = false;
};

// The write goes through the cafe's own reservation write (its automatic retry under the same id,
// the force offer and the question after an outcome that stays open).
QCoro::Task<SatirYaniti> rezDurumGonder(QPointer<QWidget> baglam, KafeRezervasyonIstemci *istemci, qint64 id,
                                        KafeRezDurum hedef, KafeRezYazAyari ayar,
                                        std::shared_ptr<RezDurumSonu> son) {
    SatirYaniti y;
    std::function<QCoro::Task<KafeRezYazmaSonucu>(QString, bool)> eylem = [istemci, id,
                                                                           hedef](QString istekId, bool z) {
        return istemci->durum(id, hedef, std::move(istekId), z);
    };
    try {
        QCoro::Task<std::optional<KafeRezYazmaSonucu>> yazim =
            kfRezYaz<KafeRezYazmaSonucu>(baglam, eylem, {}, nullptr, std::nullopt, std::move(ayar));
        son->sonuc = co_await std::move(yazim);
        // Declined to force: nothing was written, the list is read again and nothing is said.
        son->tazele = true;
        // No value without an exception means the user declined to force the write, which counts
        // as given up and not as a failure.
        y.sonuc = son->sonuc ? SatirSonucu::kaydedildi : SatirSonucu::vazgecildi;
    } catch (const KafeHata &h) {
        son->hata = h;
        // An unclear outcome is kept apart from a refusal: the server may have stored the change
        // although no usable answer came back.
        y.sonuc = h.belirsiz() ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
        y.hata = kfRezHataMetni(h);
    }
    co_return y;
}

QCoro::Task<> rezDurumBildir(QPointer<QWidget> baglam, std::optional<KafeRezYazmaSonucu> s) {
    if (!baglam || !s)
        co_return;
    // Nothing changed on the server, so the message says the status was already set instead of
    // announcing a change.
    if (s->degismedi) {
        dpxBildirim(baglam, QStringLiteral("Durum zaten ") + s->rezervasyon.durumEtiketi());
        co_return;
    }
    const QString u = s->uyariMetni();
    dpxBildirim(baglam, s->rezervasyon.ad + QStringLiteral(": ") + s->rezervasyon.durumEtiketi(),
                {.alt = u.isEmpty() ? QString() : QStringLiteral("Uyarı: ") + u});
}

// A finished task for the error step, which has to return one although showing the banner needs no
// waiting.
QCoro::Task<> rezHicbirSey() {
    co_return;
}

} // namespace

// Makes the error step that writes into the screen's banner. It ignores the two texts it is given
// and uses the full failure instead, which the send step has stored by the time this runs; an
// empty optional shows nothing.
std::function<QCoro::Task<>(QString, QString)>
KafeRezervasyonEkrani::bandaHata(std::shared_ptr<const std::optional<KafeHata>> hata) {
    const QPointer<KafeRezervasyonEkrani> ben(this);
    return [ben, hata](QString, QString) {
        if (ben && *hata)
            ben->hataGoster(**hata);
        return rezHicbirSey();
    };
}

// Assembles the steps of a status change and hands them to satirEylemi. The row's key is the
// reservation's id, and mesgul_ marks it busy, which redraws the body and holds back the poll.
QCoro::Task<> KafeRezervasyonEkrani::durumDegistir(KafeRezervasyon r, KafeRezDurum hedef) {
    const QPointer<KafeRezervasyonEkrani> ben(this);
    const auto son = std::make_shared<RezDurumSonu>();
    SatirEylemiAyari ayar{.anahtar = QString::number(r.id), .mesguller = mesgul_};
    // Only cancelling and marking a no-show ask first. The other changes set no question.
    if (hedef == KafeRezDurum::iptal || hedef == KafeRezDurum::gelmedi) {
        const bool iptal = hedef == KafeRezDurum::iptal;
        const QString baslik = iptal ? QStringLiteral("Rezervasyon iptal edilsin mi?")
                                     : QStringLiteral("Misafir gelmedi olarak işaretlensin mi?");
        const QString metin =
            iptal ? QStringLiteral("%1 · %2 (%3 kişi). Gerekirse \"Geri al\" ile yeniden açılabilir.")
                        .arg(r.saat, r.ad)
                        .arg(r.kisi)
                  : QStringLiteral("%1 · %2. Masa rezervasyondan boşalır.").arg(r.saat, r.ad);
        const QString onay = iptal ? QStringLiteral("İptal et") : QStringLiteral("Gelmedi");
        // The hook and the texts are copied into the closure, because the step runs from
        // satirEylemi and not from here.
        ayar.sor = [ben, soru = kancalar_.onay, baslik, metin, onay] {
            return soru(ben, baslik, metin, onay, true);
        };
    }
    ayar.gonder = [ben, istemci = &kafeRezervasyonIstemciProvider(oturum_), id = r.id, hedef,
                   yaz = kancalar_.yazAyari, son] {
        // A banner left from an earlier failure goes away as the new attempt starts, so it cannot
        // be taken for the result of this one.
        if (ben) {
            ben->bant_.clear();
            ben->ciz();
        }
        return rezDurumGonder(QPointer<QWidget>(ben.data()), istemci, id, hedef, yaz, son);
    };
    ayar.tazele = [ben, son] {
        if (!ben)
            return;
        // The stored reservation is put into its row first, so the new status shows at once; the
        // quiet read after it corrects the counters and the rest.
        if (son->sonuc)
            ben->yerinde(son->sonuc->rezervasyon);
        if (son->tazele || (son->hata && tazelemeIster(*son->hata)))
            ben->yukle(true);
    };
    ayar.bildir = [son](QWidget *baglam, QString, SatirYaniti) {
        return rezDurumBildir(baglam, son->sonuc);
    };
    // An aliasing shared_ptr: it points at the hata member but shares ownership of the whole
    // RezDurumSonu, so the member stays valid as long as the error step exists.
    ayar.hataGoster = bandaHata(std::shared_ptr<const std::optional<KafeHata>>(son, &son->hata));
    const SatirSonucu sonuc = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(sonuc)
}

// What the steps of opening one table share. masaId changes when the user picks a table, ozet is
// the line the picker shows, and hata and tazele tell the refresh step whether to read the list
// again.
struct KafeRezervasyonEkrani::MasaAcimi {
    QString ozet;
    // The table to open; 0 until one is picked.
    qint64 masaId = 0;
    std::optional<KafeHata> hata{};
    bool tazele = false;
};

namespace {

QCoro::Task<> rezMasaAcildiBildir(QPointer<QWidget> baglam, KafeRezervasyon r, SatirYaniti y) {
    const KafeRezMasaAcSonucu *s = satirCevabi<KafeRezMasaAcSonucu>(y);
    if (!baglam || !s)
        co_return;
    // The name comes from the opened bill, then from the reservation's table, then a general word.
    // The guest count works alike: a bill with 0 guests falls back to the party size of the
    // reservation.
    const QString masaAdi = !s->adisyon.masaAdi.isEmpty() ? s->adisyon.masaAdi
                            : s->rezervasyon.masa         ? s->rezervasyon.masa->ad
                                                          : QStringLiteral("Masa");
    const qint64 kisi = s->adisyon.misafir >= 1 ? s->adisyon.misafir : r.kisi;
    dpxBildirim(baglam, masaAdi + QStringLiteral(" açıldı"),
                {.alt = QStringLiteral("%1 · %2 kişi · Kasa ekranına geçildi").arg(r.ad).arg(kisi)});
}

// The table opened: the point of sale takes it, and the screen goes there.
QCoro::Task<> rezKasayaGec(Kapsayici *oturum, QString rota, qint64 gonderilen, SatirYaniti y) {
    const KafeRezMasaAcSonucu *s = satirCevabi<KafeRezMasaAcSonucu>(y);
    if (!oturum || !s)
        co_return;
    // The table is stored before the screen changes, so it is already there when the new screen
    // starts. If the bill names no table, the id that was sent is used.
    kafeRezAcilanMasaProvider(*oturum).ayarla(s->adisyon.masaId >= 1 ? s->adisyon.masaId : gonderilen);
    ekranaGit(*oturum, rota);
}

} // namespace

// Opens the table of a reservation and moves on to the point of sale. With a known table it sends
// directly; otherwise the picker runs as the question step and fills acim->masaId before the send
// step reads it.
QCoro::Task<> KafeRezervasyonEkrani::masaAc(KafeRezervasyon r) {
    const QPointer<KafeRezervasyonEkrani> ben(this);
    const auto acim = std::make_shared<MasaAcimi>();
    acim->ozet = QStringLiteral("%1 · %2 · %3 kişi").arg(r.saat, r.ad).arg(r.kisi);
    acim->masaId = r.masa ? r.masa->id : 0;
    SatirEylemiAyari ayar{.anahtar = QString::number(r.id), .mesguller = mesgul_};
    // A reservation without a table asks for one first; declined, nothing is sent.
    if (acim->masaId < 1)
        ayar.sor = [ben, r, acim] {
            return ben->masaSecimi(r, acim);
        };
    ayar.gonder = [ben, r, acim] {
        return ben->masaAcGonder(r, acim);
    };
    ayar.tazele = [ben, acim] {
        if (ben && (acim->tazele || (acim->hata && tazelemeIster(*acim->hata))))
            ben->yukle(true);
    };
    ayar.bildir = [r](QWidget *baglam, QString, SatirYaniti y) {
        return rezMasaAcildiBildir(baglam, r, std::move(y));
    };
    ayar.ardindan = [ben, acim](SatirYaniti y) {
        // Session and route are taken while the screen is known to exist and are passed on as
        // values. If the screen is gone the session is null and rezKasayaGec() does nothing.
        Kapsayici *oturum = ben ? &ben->oturum_ : nullptr;
        const QString rota = ben ? ben->kasaRotasi() : QString();
        return rezKasayaGec(oturum, rota, acim->masaId, std::move(y));
    };
    ayar.hataGoster = bandaHata(std::shared_ptr<const std::optional<KafeHata>>(acim, &acim->hata));
    const SatirSonucu sonuc = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(sonuc)
}

QCoro::Task<bool> KafeRezervasyonEkrani::masaSecimi(KafeRezervasyon r, std::shared_ptr<MasaAcimi> acim) {
    const QPointer<KafeRezervasyonEkrani> ben(this);
    // The last argument is 0 here because no table has been refused yet; the retry in
    // masaAcGonder() passes the refused one.
    QCoro::Task<std::optional<KafeMasa>> secim =
        kancalar_.masaSec(this, acim->ozet, QStringLiteral("Açılacak masayı seçin"), r.kisi, salonlar_, 0);
    const std::optional<KafeMasa> m = co_await std::move(secim);
    if (!ben || !m)
        co_return false;
    acim->masaId = m->id;
    co_return true;
}

// The opening on the cafe's own reservation write (its automatic retry under the same id, the
// question after an outcome that stays open); a table taken meanwhile offers another one.
QCoro::Task<SatirYaniti> KafeRezervasyonEkrani::masaAcGonder(KafeRezervasyon r,
                                                             std::shared_ptr<MasaAcimi> acim) {
    const QPointer<KafeRezervasyonEkrani> ben(this);
    KafeRezervasyonIstemci *istemci = &kafeRezervasyonIstemciProvider(oturum_);
    const qint64 id = r.id;
    const KafeRezYazAyari ayar = kancalar_.yazAyari;
    // Starts as given up, so the early returns below report neither success nor failure unless a
    // line has set something else.
    SatirYaniti y{.sonuc = SatirSonucu::vazgecildi};
    // One round per table: send, and on a full table ask for another and send again. The loop ends
    // with success, a declined question or a failure of another kind.
    for (;;) {
        bant_.clear();
        ciz();
        // Fixed for this round. Retries inside the write must repeat the same table, and the
        // picker below needs the id of the table that was refused.
        const qint64 gonderilen = acim->masaId;
        std::function<QCoro::Task<KafeRezMasaAcSonucu>(QString, bool)> eylem =
            [istemci, id, gonderilen](QString istekId, bool) {
                return istemci->masaAc(id, std::move(istekId), gonderilen);
            };
        try {
            QCoro::Task<std::optional<KafeRezMasaAcSonucu>> yazim =
                kfRezYaz<KafeRezMasaAcSonucu>(this, eylem, {}, nullptr, std::nullopt, ayar);
            std::optional<KafeRezMasaAcSonucu> s = co_await std::move(yazim);
            // Declined to force: nothing was written, nothing is said.
            if (s) {
                y.sonuc = SatirSonucu::kaydedildi;
                y.cevap = std::move(*s);
            }
            co_return y;
        } catch (const KafeHata &h) {
            // The failure is only stored here because C++ does not allow co_await inside a catch
            // handler, and the questions that follow have to wait for the user.
            acim->hata = h;
        }
        if (!ben)
            co_return y;
        if (acim->hata->kod() == 409 && acim->hata->kodMu(QStringLiteral("MASA_DOLU"))) {
            const KafeHata dolu = *acim->hata;
            // A full table is being handled by the question, so the failure is removed; left in
            // place, it would appear in the banner after the user had already answered.
            acim->hata.reset();
            QCoro::Task<bool> soru = kancalar_.onay(this, QStringLiteral("Masa dolu"), kfRezHataMetni(dolu),
                                                    QStringLiteral("Başka masa seç"), false);
            const bool evet = co_await std::move(soru);
            if (!ben)
                co_return y;
            if (!evet) {
                // No other table is wanted, but the list showed this one as available, so it is
                // read again.
                acim->tazele = true;
                co_return y;
            }
            QCoro::Task<std::optional<KafeMasa>> secim = kancalar_.masaSec(
                this, acim->ozet, QStringLiteral("Başka bir masa seçin"), r.kisi, salonlar_, gonderilen);
            const std::optional<KafeMasa> m = co_await std::move(secim);
            if (!ben || !m)
                co_return y;
            acim->masaId = m->id;
            continue;
        }
        // Any other failure ends the action. acim->hata stays set here, and the refresh and banner
        // steps of masaAc() work from it.
        y.sonuc = acim->hata->belirsiz() ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
        y.hata = kfRezHataMetni(*acim->hata);
        co_return y;
    }
}

} // namespace tarvix
