/*
 * Shows the company's users with figures, filters and row actions, and supplies the frame and the
 * permission check that the user groups page shares. Okuma reads the whole list; okumaDegisti
 * stores it in durum_, rebuilds the filter choices and calls ciz. The filters only change durum_
 * and redraw, without asking the server. Row actions find the user by id, mark it in durum_.mesgul
 * while their request runs, and after a write reload both the users and the form's lookups. Their
 * coroutines hold a guard pointer, because the page may be gone when a wait ends.
 */
#include "app/ekranlar/ayarlar/ekran/kullanicilar_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"
#include "app/ekranlar/ayarlar/ekran/kullanici_formu_penceresi.h"
#include "app/ekranlar/ayarlar/ekran/sifre_penceresi.h"
#include "app/ekranlar/ayarlar/veri/ay_kurallari.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/modul_sekmesi.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kKullanicilar{0xf0c0};
constexpr Ikon kAra{0xf002};
constexpr Ikon kTac{0xf521};
constexpr Ikon kKalem{0xf304};
constexpr Ikon kAnahtar{0xf084};
constexpr Ikon kPasif{0xf506};
constexpr Ikon kCop{0xf1f8};

// The figures' row: n = width / 220 tiles a line (1 to 4), 12 px between tiles and lines.
class FigurSirasi : public QWidget {
public:
    explicit FigurSirasi(QList<DpxKpi *> figurler, QWidget *ust)
        : QWidget(ust), figurler_(std::move(figurler)) {
        // The tiles arrive without a parent; here they become children of this row, which then
        // owns them. The page keeps pointers to the same tiles to set their values.
        for (DpxKpi *f : figurler_)
            f->setParent(this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    bool hasHeightForWidth() const override { return true; }
    // For 4 tiles at width 700, n is 3, so (4 + 3 - 1) / 3 gives 2 lines and the height is two
    // tiles plus one gap of 12.
    int heightForWidth(int w) const override {
        const int n = sutun(w);
        const int satir = (int(figurler_.size()) + n - 1) / n;
        return satir * tek() + (satir - 1) * 12;
    }
    QSize sizeHint() const override { return {880, heightForWidth(880)}; }
    QSize minimumSizeHint() const override { return {220, heightForWidth(220)}; }

protected:
    void resizeEvent(QResizeEvent *) override {
        const int w = width();
        const int n = sutun(w);
        // At width 700 with 3 tiles a line, gen is (700 - 24) / 3 = 225.33. The tiles start at 0,
        // 237 and 475, each position rounded from the exact value so that errors do not add up
        // across the line.
        const qreal gen = (w - (n - 1) * 12.0) / n;
        for (int i = 0; i < figurler_.size(); ++i) {
            const int x = qRound((i % n) * (gen + 12));
            figurler_[i]->setGeometry(x, (i / n) * (tek() + 12), qRound(gen), tek());
        }
        // The height depends on the width alone, so the resize this causes computes the same
        // height again and the layout settles.
        setFixedHeight(heightForWidth(w));
    }

private:
    // The lower bound keeps n from being 0 as a divisor: a width of 219 gives 0 and becomes 1. At
    // the other end 1100 gives 5 and becomes 4.
    static int sutun(int w) { return std::clamp(w / 220, 1, 4); }
    // The first tile's hint stands for the height of all tiles.
    int tek() const { return figurler_.isEmpty() ? 0 : figurler_.first()->sizeHint().height(); }
    QList<DpxKpi *> figurler_;
};

// Colour and letter are worked out now and captured by value, since the drawing function runs
// later, when the text may be gone. The text is trimmed for the colour because ayAvatarRengi sums
// spaces too, while ayAvatarHarfi trims by itself.
DpxParca avatar(const QString &metin) {
    const QColor renk = ayAvatarRengi(metin.trimmed());
    const QString harf = ayAvatarHarfi(metin);
    return DpxParca::ozel(QSizeF(30, 30), [renk, harf](QPainter &p, const QRectF &r) {
        // Saved and restored around the drawing, so the font, pen and render hint do not carry
        // over to whatever is painted next.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath yol;
        yol.addRoundedRect(r, 10, 10);
        p.fillPath(yol, renk);
        QFont f = p.font();
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(Tema::Palet::beyaz));
        p.drawText(r, Qt::AlignCenter, harf);
        p.restore();
    });
}

DpxPill::Veri durumPili(const QString &durum) {
    // Any status other than these two, "inactive" included, gets the grey tone.
    const DpxRenk ton = durum == u"active"      ? DpxRenk::yesil
                        : durum == u"suspended" ? DpxRenk::amber
                                                : DpxRenk::gri;
    return {.metin = ayDurumEtiketi(durum), .arka = ton.acik(), .yazi = ton.koyu()};
}

// satirYap passes an empty eylem for a button that is shown with its reason as tooltip but must do
// nothing.
DpxParca ikonDugme(Ikon simge, QString ipucu, std::function<void()> eylem, QColor renk = {}) {
    return DpxParca::dugme({.simge = simge,
                            .eylem = std::move(eylem),
                            .ipucu = std::move(ipucu),
                            .renk = renk,
                            .ic = QMargins(7, 6, 7, 6)});
}

// Fits the signature of onay_, so that eylemYap awaits the kit's dialog and a replacement in the
// same way.
QCoro::Task<bool> kitOnayi(QWidget *baglam, QString baslik, QString dugme, DpxOnayAyari ayar) {
    const bool tamam = co_await dpxOnay(baglam, std::move(baslik), std::move(dugme), std::move(ayar));
    co_return tamam;
}

template <class T> DpxSecici<T> *secici(DpxSeciciTaban *s) {
    // The cast is unchecked: T must be the type the selector was created with, qint64 for group
    // and department and QString for status. Another type would be undefined behaviour.
    return static_cast<DpxSecici<T> *>(s);
}

} // namespace

// The company's users in one read of the whole list. The filters are no query of the server: the
// search text, when the pause ends, goes to the page, which filters the rows it holds.
class KullanicilarEkrani::Okuma : public SayfaliListe<int, QList<AyKullanici>, SayfaliListeModu::tumu> {
public:
    // The page number is ignored, as one read brings the whole list. The client and durum are held
    // by reference, so both must outlive this object; the page owns it through okuma_ and durum is
    // the page's own state.
    Okuma(const AyarlarIstemci &istemci, const KullanicilarEkraniState &durum,
          std::function<void()> aramaBitti)
        : SayfaliListe([&istemci](int) { return istemci.kullanicilar(); }, 0), durum_(durum),
          aramaBitti_(std::move(aramaBitti)) {}

protected:
    QString aramaMetniOku(const int &) const override { return durum_.arama.trimmed(); }
    // The text handed in is not used: the callback takes the search box's text as typed, and
    // KullanicilarEkraniState receives it from there.
    void aramaUygula(const QString &) override { aramaBitti_(); }
    qsizetype satirSayisi(const QList<AyKullanici> &l) const override { return l.size(); }
    QList<qint64> kimlikler(const QList<AyKullanici> &l) const override {
        QList<qint64> k;
        k.reserve(l.size());
        for (const AyKullanici &u : l)
            k.append(u.id);
        return k;
    }

private:
    const KullanicilarEkraniState &durum_;
    std::function<void()> aramaBitti_;
};

// The part in which deactivating and removing differ: the texts of the question, the request and
// the error title. eylemYap runs the steps they share.
struct KullanicilarEkrani::Eylem {
    QString baslik;
    QString dugme;
    QStringList maddeler;
    std::function<QCoro::Task<QString>(const AyarlarIstemci &, qint64)> istek;
    QString hataBasligi;
};

QString kullaniciYonetimiYetkisiz() {
    return QStringLiteral(
        "Kullanıcıları, kullanıcı gruplarını ve bağlı cihazları yönetmek için rolünüze "
        "\"Ayarlar › Kullanıcıları yönet\" izni verilmelidir; firma yöneticinize başvurun.");
}

// The owner may manage users without holding the right. With no auth notifier, or with nobody
// signed in, the answer rests on oturumHakki alone.
bool kullaniciYonetebilir(Kapsayici &oturum) {
    const AuthNotifier *auth = oturum.bul<AuthNotifier>();
    const MobileUser *k = auth ? auth->state().girisYapan() : nullptr;
    const bool sahip = k && k->isOwner;
    return sahip || oturumHakki(oturum, AyarlarIstemci::kYonetimYetkisi);
}

// Each anahtar has to equal the one its page passes in KullaniciSayfasi, since that value selects
// the tab in the header.
QList<DpxSekme> kullaniciSekmeleri() {
    return {DpxSekme{.etiket = QStringLiteral("Kullanıcılar"),
                     .simge = kKullanicilar,
                     .anahtar = QStringLiteral("kullanicilar"),
                     .hedef = QStringLiteral("/ayarlar/kullanicilar")},
            DpxSekme{.etiket = QStringLiteral("Kullanıcı Grupları"),
                     .simge = Ikon{0xf505},
                     .anahtar = QStringLiteral("gruplar"),
                     .hedef = QStringLiteral("/ayarlar/roller")},
            DpxSekme{.etiket = QStringLiteral("Bağlı Cihazlar"),
                     .simge = Ikon{0xf3fa},
                     .anahtar = QStringLiteral("cihazlar"),
                     .hedef = QStringLiteral("/ayarlar/bagli-cihazlar")}};
}

// Builds the header with its tabs in either case. With the right it adds the reload button, hooks
// up the reload and returns the button; without it the permission card is shown and the result is
// null, so callers must expect a null button.
DpxDugme *kullaniciSayfasiKur(DpxListeEkrani *liste, Kapsayici &oturum, bool yetkili,
                              const KullaniciSayfasi &sayfa, QList<QWidget *> eylemler,
                              const std::function<void()> &tazele) {
    DpxDugme *yenile = nullptr;
    if (yetkili) {
        yenile = new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f9}, .eylem = tazele});
        yenile->setObjectName(sayfa.anahtar + QStringLiteral("-yenile"));
        // The reload button goes in front of the page's own actions. The list is a copy, so the
        // caller's stays as it was.
        eylemler.prepend(yenile);
    } else {
        eylemler.clear();
    }
    liste->baslikKoy(new DpxModulBaslik(DpxModulBaslik::Ayar{.simge = sayfa.simge,
                                                             .baslik = sayfa.baslik,
                                                             .altBaslik = sayfa.altBaslik,
                                                             .eylemler = eylemler,
                                                             .sekmeler = kullaniciSekmeleri(),
                                                             .seciliAnahtar = sayfa.anahtar,
                                                             .sekmeSecildi = modulSekmesineGit(oturum)},
                                        nullptr));
    if (!yetkili) {
        liste->ustuneEkle(ayYetkisizKart(kullaniciYonetimiYetkisiz()));
        return nullptr;
    }
    liste->tazelemeAyarla(tazele);
    return yenile;
}

KullanicilarEkrani::KullanicilarEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), onay_(kitOnayi) {
    setObjectName(QStringLiteral("KullanicilarEkrani"));
    auto *kok = dpxDikeyDuzen(this);
    bool sahip = false;
    const AuthNotifier *auth = oturum.bul<AuthNotifier>();
    // The signed-in user is read directly because the id is needed as well: benimId_ tells
    // aySatirEylemleri which row is the user's own.
    if (const MobileUser *k = auth ? auth->state().girisYapan() : nullptr) {
        sahip = k->isOwner;
        benimId_ = k->id;
    }
    // The same rule as in kullaniciYonetebilir; a change to one must be made to the other, or the
    // users and groups pages would disagree.
    yetkili_ = sahip || oturumHakki(oturum, AyarlarIstemci::kYonetimYetkisi);

    liste_ = new DpxListeEkrani(this);
    kok->addWidget(liste_);
    QList<QWidget *> eylemler;
    if (yetkili_) {
        yeniDugme_ = new DpxDugme({.etiket = QStringLiteral("Yeni Kullanıcı"),
                                   .simge = Ikon{0xf234},
                                   .birincil = true,
                                   .eylem = [this] {
                                       yeni();
                                   }});
        yeniDugme_->setObjectName(QStringLiteral("kullanicilar-yeni"));
        eylemler << yeniDugme_;
    }
    yenile_ =
        kullaniciSayfasiKur(liste_, oturum, yetkili_,
                            {.simge = kKullanicilar,
                             .baslik = QStringLiteral("Kullanıcılar"),
                             .altBaslik = QStringLiteral("Firma kullanıcıları, grupları ve özel yetkileri."),
                             .anahtar = QStringLiteral("kullanicilar")},
                            eylemler, [this] { tazele(); });
    // Without the right nothing below exists: okuma_ stays null, which tazele checks, and no user
    // data is requested.
    if (!yetkili_)
        return;

    // figurleriCiz fills the tiles by position, so this order must match its array of values.
    const std::pair<const char *, DpxRenk::Ton> figurler[] = {{"Toplam", DpxRenk::mavi},
                                                              {"Aktif", DpxRenk::yesil},
                                                              {"Pasif", DpxRenk::gri},
                                                              {"Grup", DpxRenk::mor}};
    for (const auto &[ad, ton] : figurler)
        figurler_ << new DpxKpi({.simge = kKullanicilar, .ton = ton, .baslik = QString::fromUtf8(ad)});
    figurSirasi_ = new FigurSirasi(figurler_, nullptr);
    // Hidden until there is something to count; figurleriCiz shows it with the first list.
    figurSirasi_->hide();
    liste_->ustuneEkle(figurSirasi_);

    // satirYap returns its cells in the order of these columns, so a column added or moved here
    // needs the same change there.
    kart_ = new DpxListeKarti(
        {DpxSutun::esnek(QStringLiteral("Kullanıcı"), 3),
         DpxSutun::sabit(QStringLiteral("Kullanıcı ID"), 130), DpxSutun::esnek(QStringLiteral("E-posta"), 3),
         DpxSutun::esnek(QStringLiteral("Grup"), 2), DpxSutun::esnek(QStringLiteral("Departman"), 2),
         DpxSutun::sabit(QStringLiteral("Son giriş"), 140), DpxSutun::sabit(QStringLiteral("Durum"), 100),
         DpxSutun::sabit(QString(), 146, true)},
        1180);
    // The filters wrap onto a second line where the card is narrow (1100 px, the team panel open)
    // rather than widening the page past its window.
    auto *cubuk = new QWidget;
    auto *satir = new SarmaliDuzen(8, 8, false, cubuk);
    satir->setContentsMargins(14, 10, 14, 10);
    // Each change goes to okuma_ instead of filtering at once. okuma_ is created only near the end
    // of this constructor, so nothing before that may change the box's text.
    ara_ = new DpxGirdi({.ipucu = QStringLiteral("Ad, soyad, kullanıcı ID, e-posta…"),
                         .onEk = new IkonEtiketi(kAra, 12, QColor(Tema::Palet::gri400)),
                         .degisti = [this](const QString &metin) {
                             okuma_->aramaDegisti(metin);
                         }});
    ara_->setObjectName(QStringLiteral("kullanici-ara"));
    ara_->setFixedWidth(280);
    satir->addWidget(ara_);
    // This selector and the next start without choices, because those are derived from the users;
    // secenekleriKur fills them when a list is there.
    grupSecici_ = new DpxSecici<qint64>(0, {}, [this](const qint64 &g) { grupSuzgeci(g); });
    grupSecici_->setFixedWidth(200);
    departmanSecici_ = new DpxSecici<qint64>(0, {}, [this](const qint64 &d) { departmanSuzgeci(d); });
    departmanSecici_->setFixedWidth(200);
    // The statuses are fixed, and their values are the ones gosterir compares with a user's durum.
    // The empty value switches the filter off.
    durumSecici_ = new DpxSecici<QString>(QString(),
                                          {{QString(), QStringLiteral("Tüm durumlar")},
                                           {QStringLiteral("active"), QStringLiteral("Aktif")},
                                           {QStringLiteral("inactive"), QStringLiteral("Pasif")},
                                           {QStringLiteral("suspended"), QStringLiteral("Askıda")}},
                                          [this](const QString &d) { durumSuzgeci(d); });
    durumSecici_->setFixedWidth(170);
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle"), .eylem = [this] {
                                 temizle();
                             }});
    temizle_->setObjectName(QStringLiteral("kullanici-temizle"));
    satir->addWidget(grupSecici_);
    satir->addWidget(departmanSecici_);
    satir->addWidget(durumSecici_);
    satir->addWidget(temizle_);
    kart_->ustKoy(cubuk);
    liste_->kartKoy(kart_);

    // The user form's lookups, read once and kept while the page is open (again after each write).
    secenekIzleme_ = aySeceneklerProvider(oturum).izle(0);
    // The table is filtered once typing rests, by the box's text as typed.
    okuma_ = std::make_unique<Okuma>(ayarlarIstemciProvider(oturum), durum_,
                                     [this] { aramaAyarla(ara_->metin()); });
    connect(okuma_.get(), &SayfaliListeTemeli::degisti, this, &KullanicilarEkrani::okumaDegisti);
    // The settings' reload (a write elsewhere in the session) reads the users again too.
    connect(&ayarlarTazelemeProvider(oturum), &TazelemeSayaci::degisti, okuma_.get(), [this] { tazele(); });
    // Started last, when the signals are connected and the widgets that okumaDegisti draws on
    // exist.
    okuma_->yukle();
}

KullanicilarEkrani::~KullanicilarEkrani() = default;

void KullanicilarEkrani::okumaDegisti() {
    // The list before stays on show while the next read runs and after it failed.
    if (okuma_->sonSayfa())
        durum_.sonListe = okuma_->sonSayfa();
    const bool yukleniyor = okuma_->yukleniyor();
    // The refresh sign is meant for a reload over rows already shown; a first read is shown by ciz
    // in the card itself.
    liste_->yenileniyorAyarla(yukleniyor && durum_.sonListe);
    if (yenile_)
        yenile_->setEylem(yukleniyor ? std::function<void()>() : [this] { tazele(); });
    secenekleriKur();
    ciz();
}

void KullanicilarEkrani::secenekleriKur() {
    // Until a list has arrived there is nothing to derive the choices from, and the selectors stay
    // as they are.
    if (!durum_.sonListe)
        return;
    // Built from the users: the first name seen for each id, "#id" for an empty one.
    const auto benzersiz = [this](auto kimlik, auto ad, const QString &tumu, const QString &yok) {
        // Users with groups (4, "Satış"), (4, "Satış") and (9, "") give four choices: 0 for all,
        // -1 for none, 4 as "Satış" and 9 as "#9".
        QList<DpxSecenek<qint64>> s{{0, tumu}, {-1, yok}};
        QSet<qint64> gorulen;
        for (const AyKullanici &k : *durum_.sonListe) {
            const std::optional<qint64> id = kimlik(k);
            // A user without an id adds no choice, since the fixed -1 entry covers them.
            if (!id || gorulen.contains(*id))
                continue;
            gorulen.insert(*id);
            const QString a = ad(k);
            s.append({*id, a.isEmpty() ? QStringLiteral("#") + QString::number(*id) : a});
        }
        return s;
    };
    secici<qint64>(grupSecici_)
        ->setOgeler(benzersiz([](const AyKullanici &k) { return k.grupId; },
                              [](const AyKullanici &k) { return k.grupAdi; }, QStringLiteral("Tüm gruplar"),
                              QStringLiteral("Grupsuz")));
    secici<qint64>(departmanSecici_)
        ->setOgeler(benzersiz([](const AyKullanici &k) { return k.departmanId; },
                              [](const AyKullanici &k) { return k.departmanAdi; },
                              QStringLiteral("Tüm departmanlar"), QStringLiteral("Departmansız")));
}

// Needs durum_.sonListe to be set, which ciz has tested before it calls. The whole list is
// counted, so the figures do not move with the filters.
void KullanicilarEkrani::figurleriCiz() {
    const AyKullaniciSayilari s = ayKullaniciSayilari(*durum_.sonListe);
    const int degerler[] = {s.toplam, s.aktif, s.pasif, s.grup};
    // The tile at index 3 counts groups, hence its different unit.
    for (int i = 0; i < figurler_.size(); ++i)
        figurler_[i]->degerAyarla(QString::number(degerler[i]),
                                  i == 3 ? QStringLiteral("grup") : QStringLiteral("kullanıcı"));
    figurSirasi_->show();
}

// The pointer leads into durum_.sonListe and dies when a new list replaces it, so it must not be
// used after a co_await. Null means that the user is not in the current list or that no list has
// arrived.
const AyKullanici *KullanicilarEkrani::bul(qint64 id) const {
    if (durum_.sonListe)
        for (const AyKullanici &k : *durum_.sonListe)
            if (k.id == id)
                return &k;
    return nullptr;
}

// Redraws the page from durum_ and the state of okuma_. It is called after every change to either,
// and ends in one of three forms: the first read or its error, an empty card, or the rows.
void KullanicilarEkrani::ciz() {
    const bool yukleniyor = okuma_ && okuma_->yukleniyor();
    const std::exception_ptr hata = okuma_ ? okuma_->yuklemeHatasi() : nullptr;
    // Set before the early returns, so that the button is right in each of the three forms.
    temizle_->setVisible(durum_.suzuluyor());
    DpxListeKarti::Gorunum g;
    if (!durum_.sonListe) {
        ayIlkOkumaGoster(kart_, kKullanicilar, QStringLiteral("Kullanıcılar"), yukleniyor, hata,
                         [this] { tazele(); });
        return;
    }
    figurleriCiz();
    // The row builder below captures this list by value. Rows made later, as the user scrolls,
    // therefore come from the same snapshot as the row count, even if sonListe has been replaced
    // meanwhile.
    const QList<AyKullanici> gosterilen = durum_.gosterilenler();
    const int toplam = int(durum_.sonListe->size());
    // With 3 of 40 users passing the filters this reads "3 / 40 kayıt"; without a filter it reads
    // "40 kayıt".
    const QString sayim = durum_.suzuluyor()
                              ? QStringLiteral("%1 / %2 kayıt").arg(gosterilen.size()).arg(toplam)
                              : QStringLiteral("%1 kayıt").arg(toplam);
    kart_->baslikAyarla(kKullanicilar, DpxRenk(DpxRenk::mavi).koyu(), QStringLiteral("Kullanıcılar"), sayim);
    // After a failed reload the old rows stay and carry this note. While a new read runs the note
    // is left out, since its outcome is still open.
    if (!yukleniyor && hata)
        g.yenilemeHatasi = QStringLiteral("Güncel liste alınamadı: ") + AyarHata::den(hata).message();
    g.tekrar = [this] {
        tazele();
    };
    // No row to show has two causes that need different words: the company has no users, or the
    // filters let none of them through.
    if (gosterilen.isEmpty()) {
        g.hal = DpxListeKarti::Hal::bos;
        g.bos = {.simge = kKullanicilar,
                 .baslik = toplam == 0 ? QStringLiteral("Henüz kullanıcı yok.")
                                       : QStringLiteral("Süzgece uyan kullanıcı yok.")};
        g.bosAdi = QStringLiteral("kullanici-bos");
        kart_->ayarla(std::move(g));
        return;
    }
    g.hal = DpxListeKarti::Hal::liste;
    kart_->ayarla(std::move(g));
    // Rows are made as they come into view: a thousand users cost no more than a screenful.
    kart_->tablo()->satirKurucuAyarla(int(gosterilen.size()),
                                      [this, gosterilen](int i) { return satirYap(gosterilen.at(i)); });
    liste_->yerlesimiTamamla();
}

// Runs for a row when the table asks for it and reads the busy marks and rights at that moment. A
// changed mark becomes visible because ciz gives the table a new builder.
DpxSatir KullanicilarEkrani::satirYap(const AyKullanici &k) {
    const QColor gri(Tema::Palet::gri500);
    const QString ad = k.adSoyad();
    DpxHucreSatiri adSatiri{
        DpxParca::metin(ad.isEmpty() ? QStringLiteral("—") : ad, {.agirlik = QFont::Bold})};
    if (k.sahip)
        adSatiri << DpxParca::pill({.metin = QStringLiteral("Sahip"),
                                    .arka = DpxRenk(DpxRenk::amber).acik(),
                                    .yazi = DpxRenk(DpxRenk::amber).koyu(),
                                    .ikon = kTac});
    QList<DpxHucreSatiri> adSatirlari{adSatiri};
    if (!k.sicilNo.isEmpty())
        adSatirlari << DpxHucreSatiri{
            DpxParca::metin(QStringLiteral("Sicil: ") + k.sicilNo, {.boyut = 11, .renk = gri})};
    QList<DpxHucreSatiri> hucre;
    // A user without a name gets colour and letter from the e-mail, while the name itself shows as
    // a dash.
    hucre << (DpxHucreSatiri{avatar(ad.isEmpty() ? k.eposta : ad)} + adSatiri);
    // The employee number under the name: an empty square the avatar's width stands first.
    if (adSatirlari.size() > 1)
        hucre << (DpxHucreSatiri{DpxParca::ozel(QSizeF(30, 1), [](QPainter &, const QRectF &) {})} +
                  adSatirlari.at(1));
    DpxHucreSatiri eylemler;
    // A spinner takes the place of all the buttons, so no second action can be started from a row
    // whose request is running.
    if (durum_.mesgul.contains(k.id)) {
        eylemler << ayDonenDaire();
    } else {
        const AySatirEylemleri e = aySatirEylemleri(k, benimId_);
        // The handlers keep the id and not the user, since k is only a reference. On a press the
        // user is looked up again in the list of that moment.
        const qint64 kimlik = k.id;
        const auto sifreAc = [this, kimlik] {
            sifre(kimlik);
        };
        const auto duzenleAc = [this, kimlik] {
            duzenle(kimlik);
        };
        // The edit button has three outcomes: nothing for the owner's row seen by someone else,
        // the password window for the owner's own row, and the form for everybody else.
        eylemler << ikonDugme(kKalem, e.duzenleIpucu,
                              !e.duzenleEtkin        ? std::function<void()>()
                              : e.duzenleSifreyiAcar ? std::function<void()>(sifreAc)
                                                     : std::function<void()>(duzenleAc));
        eylemler << ikonDugme(kAnahtar, e.sifreIpucu,
                              e.sifreEtkin ? std::function<void()>(sifreAc) : std::function<void()>());
        if (e.pasiflestir) {
            const qint64 id = k.id;
            eylemler << ikonDugme(
                kPasif, QStringLiteral("Pasifleştir"), [this, id] { pasiflestir(id); },
                DpxRenk(DpxRenk::amber).koyu());
        }
        if (e.kaldir) {
            const qint64 id = k.id;
            eylemler << ikonDugme(
                kCop, QStringLiteral("Kaldır"), [this, id] { kaldir(id); }, DpxRenk(DpxRenk::kirmizi).koyu());
        }
    }
    return {
        DpxHucre::satirlar(hucre),
        DpxHucre::metin(k.kullaniciKodu.isEmpty() ? QStringLiteral("—") : k.kullaniciKodu, {.mono = true}),
        DpxHucre(k.eposta),
        DpxHucre(k.grupAdi),
        DpxHucre(k.departmanAdi),
        DpxHucre::metin(crTarihSaat(k.sonGiris), {.boyut = 11.5, .renk = gri}),
        DpxHucre::pill(durumPili(k.durum)),
        DpxHucre::satirlar({eylemler})};
}

// Called by Okuma once typing rests. The text is stored untrimmed so that the box and the state
// agree; suzuluyor trims it for its own test.
void KullanicilarEkrani::aramaAyarla(const QString &metin) {
    durum_.arama = metin;
    // After typing, the box already holds this text and is left alone. Only a search set from code
    // has to be written into it.
    if (ara_ && ara_->metin() != metin)
        ara_->setMetin(metin);
    if (kart_)
        ciz();
}

void KullanicilarEkrani::grupSuzgeci(qint64 grup) {
    durum_.grup = grup;
    // Writes the value back, so that a filter set from code and not through the selector shows
    // there too.
    secici<qint64>(grupSecici_)->setDeger(grup);
    ciz();
}

void KullanicilarEkrani::departmanSuzgeci(qint64 departman) {
    durum_.departman = departman;
    secici<qint64>(departmanSecici_)->setDeger(departman);
    ciz();
}

void KullanicilarEkrani::durumSuzgeci(const QString &durum) {
    durum_.durum = durum;
    secici<QString>(durumSecici_)->setDeger(durum);
    ciz();
}

void KullanicilarEkrani::temizle() {
    // The state is emptied before the widgets, so that a handler running from one of them would
    // already find no filter set. One ciz at the end covers all the changes.
    durum_.arama.clear();
    durum_.grup = durum_.departman = 0;
    durum_.durum.clear();
    ara_->setMetin(QString());
    secici<qint64>(grupSecici_)->setDeger(0);
    secici<qint64>(departmanSecici_)->setDeger(0);
    secici<QString>(durumSecici_)->setDeger(QString());
    ciz();
}

void KullanicilarEkrani::tazele() {
    // Without the right okuma_ is never created. The null test also covers a call that comes
    // before the constructor has reached it.
    if (!yetkili_ || !okuma_)
        return;
    okuma_->tazele();
}

QCoro::Task<> KullanicilarEkrani::sifre(qint64 id) {
    const AyKullanici *k = bul(id);
    if (!k || durum_.mesgul.contains(id))
        co_return;
    const AySatirEylemleri e = aySatirEylemleri(*k, benimId_);
    // The row's rule is applied again here, because this can be reached without the button, as
    // from duzenle.
    if (!e.sifreEtkin)
        co_return;
    QPointer<KullanicilarEkrani> bekci(this);
    // Another user's attempt on the owner's row was turned away above, so k->sahip is true here
    // only when the owner is changing their own password.
    const std::optional<AySifreSonucu> sonuc = co_await SifrePenceresi::ac(this, oturum_, *k, k->sahip);
    if (!sonuc || !bekci)
        co_return;
    dpxBildirim(this, sonuc->mesaj, {.alt = sonuc->alt});
}

QCoro::Task<> KullanicilarEkrani::yeni() {
    co_await formAc(std::nullopt);
}

QCoro::Task<> KullanicilarEkrani::duzenle(qint64 id) {
    const AyKullanici *k = bul(id);
    if (!k)
        co_return;
    // Has to come before the form is opened: the owner's own row has duzenleEtkin set as well and
    // would otherwise get the full form.
    if (aySatirEylemleri(*k, benimId_).duzenleSifreyiAcar) {
        co_await sifre(id);
        co_return;
    }
    if (!aySatirEylemleri(*k, benimId_).duzenleEtkin)
        co_return;
    co_await formAc(id);
}

// Reads what the form needs, opens it and reloads after a save. With an id it edits that user,
// without one it creates a new one. Each has its own lock, the row's busy mark or hazirlaniyor_,
// so a second call for the same thing returns while the first is still reading.
QCoro::Task<> KullanicilarEkrani::formAc(std::optional<qint64> id) {
    if (!yetkili_ || (id ? durum_.mesgul.contains(*id) : hazirlaniyor_))
        co_return;
    QPointer<KullanicilarEkrani> bekci(this);
    if (id)
        durum_.mesgul.insert(*id);
    else
        hazirlaniyor_ = true;
    if (yeniDugme_)
        yeniDugme_->setEnabled(!hazirlaniyor_);
    ciz();
    const AyarlarIstemci &istemci = ayarlarIstemciProvider(oturum_);
    std::optional<KullaniciFormuPenceresiState> durum;
    std::exception_ptr hata;
    try {
        std::optional<AyKullaniciSecenekleri> hazir = secenekIzleme_.durum().deger;
        // The watched lookups are used only when they are settled. During a reload, such as the
        // one started after each save, the value held may be the one from before, so a fresh one
        // is read directly.
        if (secenekIzleme_.durum().yukleniyor || !hazir) {
            QCoro::Task<AyKullaniciSecenekleri> s = istemci.secenekler();
            hazir = co_await s;
        }
        AyKullaniciSecenekleri secenekler = std::move(*hazir);
        if (id) {
            // Editing reads the user's full detail from the server, because the list holds only
            // what the rows need and may be older.
            QCoro::Task<AyKullaniciDetay> d = istemci.kullanici(*id);
            AyKullaniciDetay detay = co_await d;
            durum = KullaniciFormuPenceresiState::duzenle(std::move(secenekler), std::move(detay));
        } else {
            durum = KullaniciFormuPenceresiState::yeni(std::move(secenekler));
        }
    } catch (...) {
        // Kept for later, as a handler cannot await the error dialog. durum stays empty in this
        // case, and the return after the dialog keeps it from being dereferenced.
        hata = std::current_exception();
    }
    // The first step after the reads: everything that follows touches members of the page.
    if (!bekci)
        co_return;
    // The lock is lifted whether the reads worked or not; otherwise a failed read would leave the
    // row spinning and unusable.
    if (id)
        durum_.mesgul.remove(*id);
    else
        hazirlaniyor_ = false;
    if (yeniDugme_)
        yeniDugme_->setEnabled(true);
    ciz();
    if (hata) {
        const QString detay = AyarHata::den(hata).message();
        co_await dpxHata(this, QStringLiteral("Kullanıcı formu açılamadı"), detay);
        co_return;
    }
    const std::optional<AyKullaniciFormuSonucu> sonuc =
        co_await KullaniciFormuPenceresi::ac(this, oturum_, std::move(*durum));
    // Closing the form without a result changes nothing, so neither a reload nor a notice follows.
    if (!bekci || !sonuc)
        co_return;
    // The old rows stay on show until the new list arrives. The lookups are read again too, so
    // that the next form opens with current choices.
    tazele();
    aySeceneklerProvider(oturum_).yenile();
    dpxBildirim(this, sonuc->mesaj, {.alt = sonuc->alt});
}

QCoro::Task<> KullanicilarEkrani::pasiflestir(qint64 id) {
    // eylemYap holds this by reference across its waits, so it must live at least as long as that
    // coroutine; static storage ensures it.
    static const Eylem eylem{
        .baslik = QStringLiteral("Kullanıcı pasifleştirilsin mi?"),
        .dugme = QStringLiteral("Pasifleştir"),
        .maddeler = {QStringLiteral("Kullanıcı panele, mobil ve masaüstü uygulamaya giriş yapamaz."),
                     QStringLiteral("Personel kartı da pasife alınır."),
                     QStringLiteral("Hesap silinmez; Düzenle'den yeniden aktif edilebilir.")},
        .istek = [](const AyarlarIstemci &i, qint64 k) { return i.pasiflestir(k); },
        .hataBasligi = QStringLiteral("Kullanıcı pasifleştirilemedi")};
    co_await eylemYap(id, eylem);
}

QCoro::Task<> KullanicilarEkrani::kaldir(qint64 id) {
    // Differs from pasiflestir only in its texts and its request; the lookup, question, busy mark
    // and reload are the same in eylemYap.
    static const Eylem eylem{
        .baslik = QStringLiteral("Kullanıcı kaldırılsın mı?"),
        .dugme = QStringLiteral("Kaldır"),
        .maddeler = {QStringLiteral(
                         "Kullanıcı listeden kalkar; panele, mobil ve masaüstü uygulamaya bir daha "
                         "giriş yapamaz."),
                     QStringLiteral("Geçmiş işlemlerindeki adı korunur."),
                     QStringLiteral("E-posta adresi yeni bir kullanıcı için yeniden kullanılabilir."),
                     QStringLiteral("Bu işlem uygulamadan geri alınamaz.")},
        .istek = [](const AyarlarIstemci &i, qint64 k) { return i.kaldir(k); },
        .hataBasligi = QStringLiteral("Kullanıcı kaldırılamadı")};
    co_await eylemYap(id, eylem);
}

// Asks, marks the row, sends the request, then either shows the error or reloads and notifies. An
// unknown id or a row already busy ends it before the question.
QCoro::Task<> KullanicilarEkrani::eylemYap(qint64 id, const Eylem &eylem) {
    const AyKullanici *k = bul(id);
    if (!k || durum_.mesgul.contains(id))
        co_return;
    // The name and e-mail are copied before the first wait, since a reload during the question can
    // replace the list that k points into.
    const QString ad = k->adSoyad();
    DpxOnayAyari ayar{
        .metin = ad + QStringLiteral(" · ") + k->eposta, .maddeler = eylem.maddeler, .tehlike = true};
    QPointer<KullanicilarEkrani> bekci(this);
    // A copy, so that replacing onay_ while the question is open does not destroy the function
    // whose coroutine is still running.
    const KullaniciOnayi onay = onay_;
    const bool evet = co_await onay(this, eylem.baslik, eylem.dugme, std::move(ayar));
    if (!evet || !bekci)
        co_return;
    // Marked only after a yes, so a refused question leaves nothing to undo.
    durum_.mesgul.insert(id);
    ciz();
    AyarlarIstemci &istemci = ayarlarIstemciProvider(oturum_);
    std::exception_ptr hata;
    QString mesaj;
    try {
        QCoro::Task<QString> gorev = eylem.istek(istemci, id);
        mesaj = co_await gorev;
    } catch (...) {
        hata = std::current_exception();
    }
    if (!bekci)
        co_return;
    // Removed before the outcome is looked at, so that both paths free the row.
    durum_.mesgul.remove(id);
    if (hata) {
        // Drawn before the dialog is awaited; otherwise the row would go on spinning behind it
        // until it is closed.
        ciz();
        const QString detay = AyarHata::den(hata).message();
        co_await dpxHata(this, eylem.hataBasligi, detay);
        co_return;
    }
    tazele();
    aySeceneklerProvider(oturum_).yenile();
    // Gives the row its buttons back at once, still from the old list, without waiting for the
    // reload just started.
    ciz();
    // Uses the name saved at the start, because the user may no longer be in the list.
    dpxBildirim(this, mesaj, {.alt = ad});
}

} // namespace tarvix
