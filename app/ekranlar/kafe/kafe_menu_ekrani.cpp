/*
 * Draws the cafe's menu management screen: categories on the left, the product table on the right,
 * and a strip that holds either filter chips or the bulk action bar. The menu, filter, selection
 * and progress live in a shared manager object; its change signal leads to goster, which compares
 * text signatures of each part and builds again just the parts that differ. User actions go back
 * to the manager, either as a new filter or through coroutines that open a window by way of a
 * replaceable hook, wait for the answer, send the request and report the result. A user without
 * the manager right gets a card instead, and no link to the manager is made.
 */
#include "app/ekranlar/kafe/kafe_menu_ekrani.h"

#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_menu_ikonlari.h"
#include "app/ekranlar/kafe/kafe_menu_parcalari.h"
#include "app/ekranlar/kafe/kafe_menu_pencereleri.h"
#include "app/ekranlar/kafe/kafe_menu_tablosu.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_pos_urun.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_yan_kaydirici.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QString tirnakli(const QString &ad) {
    return QLatin1Char('"') + ad + QLatin1Char('"');
}

void temizle(QLayout *d) {
    kafe::bosalt(d);
}

// A category row of the left column: the tone's dot, the name (struck through when passive), the
// station and state, the count pill and the more-actions button.
class KategoriSatiri : public QWidget {
public:
    // The row takes over the menu widget through its layout. The birakildi callback matters only
    // together with tutamac: a row with the grip but no callback shows the grip and still treats a
    // press there as a plain click.
    KategoriSatiri(QString ad, QString alt, int sayi, KfTon ton, bool secili, bool pasif, bool tutamac,
                   std::function<void()> sec, QWidget *menu, std::function<void(QPoint)> birakildi = {})
        : sec_(std::move(sec)), birakildi_(std::move(birakildi)), tutamac_(tutamac) {
        setMinimumHeight(56);
        setCursor(Qt::PointingHandCursor);
        // A plain QWidget subclass does not paint a style sheet background by itself; without this
        // attribute the selected colour and the left border would not show.
        setAttribute(Qt::WA_StyledBackground);
        // Scoped to the row itself: a rule without a selector reaches every child, the "⋮" menu's
        // pop-up included, which then drew transparent (a black box where no compositor runs).
        setProperty("kfKategoriSatiri", true);
        // Both states have a left border 3 px wide, transparent when the row is not selected, so
        // the content does not shift sideways when the selection changes.
        setStyleSheet(QStringLiteral("[kfKategoriSatiri=\"true\"]{") +
                      (secili ? QStringLiteral("background:%1;border-left:3px solid %2;")
                                    .arg(kfRenk(kfTonMarka.zemin).name(), kfRenk(KfPalet::marka).name())
                              : QStringLiteral("background:transparent;border-left:3px solid transparent;")) +
                      u'}');
        auto *d = dpxYatayDuzen(this, 8, {tutamac ? 4 : 12, 6, 4, 6});
        if (tutamac) {
            auto *t = new QLabel(ikon(menu::kTutamac.kod));
            t->setFont(ikonYaziTipi(IkonStili::Dolu, 11));
            t->setStyleSheet(QStringLiteral("color:%1;border:none;").arg(kfRenk(KfPalet::silik).name()));
            t->setCursor(Qt::OpenHandCursor);
            t->setFixedWidth(14);
            d->addWidget(t);
        }
        // The radius of 5 is half the side of 10, which turns the square label into a round dot. A
        // passive category loses its tone here and gets the faint colour.
        auto *nokta = new QLabel;
        nokta->setFixedSize(10, 10);
        nokta->setStyleSheet(QStringLiteral("background:%1;border-radius:5px;border:none;")
                                 .arg(kfRenk(pasif ? KfPalet::silik : ton.on).name()));
        d->addWidget(nokta);
        auto *yazilar = new QVBoxLayout;
        yazilar->setSpacing(0);
        QFont adYazi = dpxYazi(13.5, QFont::Bold);
        adYazi.setStrikeOut(pasif);
        yazilar->addWidget(new KfYazi(ad, adYazi,
                                      kfRenk(pasif    ? KfPalet::silik
                                             : secili ? KfPalet::markaKoyu
                                                      : KfPalet::murekkep)));
        if (!alt.isEmpty())
            yazilar->addWidget(new KfYazi(alt, dpxYazi(11.5), kfRenk(KfPalet::soluk)));
        d->addLayout(yazilar, 1);
        auto *hap = new QLabel(QString::number(sayi));
        hap->setAlignment(Qt::AlignCenter);
        hap->setMinimumWidth(28);
        hap->setFont(dpxYazi(11.5, QFont::Bold));
        hap->setStyleSheet(
            QStringLiteral("background:%1;color:%2;border-radius:10px;padding:2px 8px;border:none;")
                .arg(kfRenk(secili ? KfPalet::marka : KfPalet::yumusak).name(),
                     kfRenk(secili ? KfPalet::beyaz : KfPalet::soluk).name()));
        d->addWidget(hap);
        // The "Tüm ürünler" row has no menu; the spacing of 44 stands in for the button, so its
        // count pill is not pushed to the right edge of the column.
        if (menu)
            d->addWidget(menu);
        else
            d->addSpacing(44);
    }

protected:
    // A press on the grip starts a drag; its release hands the point to the screen, which puts
    // the category where the point is.
    void mousePressEvent(QMouseEvent *olay) override {
        // A drag needs the grip, a callback and a press less than 24 px from the left edge, which
        // covers the margin of 4, the grip of 14 and part of the gap after it. The base handler is
        // not called, so the press stays accepted and Qt sends the matching release to this row,
        // even when the pointer is over another one by then.
        if (olay->button() == Qt::LeftButton && tutamac_ && birakildi_ && olay->position().x() < 24) {
            surukleniyor_ = true;
            setCursor(Qt::ClosedHandCursor);
        }
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() != Qt::LeftButton)
            return;
        // The drag state is cleared before the callback runs, so the row is back in its resting
        // state whatever the callback sets off. The return keeps a drop from also counting as a
        // click that selects the category.
        if (surukleniyor_) {
            surukleniyor_ = false;
            setCursor(Qt::PointingHandCursor);
            // The drop leads to a request for a new order, and the change that follows can clear
            // the category list, this row included. The local copy keeps the callable alive until
            // it has returned, and the row's members are not touched after the call.
            const auto birakildi = birakildi_;
            birakildi(olay->globalPosition().toPoint());
            return;
        }
        // A release outside the row is no click, so the user can still call off a press by moving
        // away before letting go.
        if (rect().contains(olay->position().toPoint()) && sec_)
            sec_();
    }

private:
    std::function<void()> sec_;
    std::function<void(QPoint)> birakildi_;
    bool tutamac_ = false;
    bool surukleniyor_ = false;
};

// The ids in their order with that one a place up (-1) or down (1); none when it cannot go there.
std::optional<QList<qint64>> birYerKaymis(QList<qint64> idler, qint64 id, int yon) {
    // An unknown id gives -1 and ends here, as does a step over either end. With ids 5, 7, 9:
    // moving 7 by -1 gives 7, 5, 9, while moving 9 by 1 would need index 3 of a list of 3 and
    // gives nothing. The list is taken by value, so the caller's order stays as it was.
    const qsizetype i = idler.indexOf(id);
    if (i < 0 || i + yon < 0 || i + yon >= idler.size())
        return std::nullopt;
    idler.move(i, i + yon);
    return idler;
}

// The order is that of the menu itself, which is also the order in which kategorileriKur lays out
// the rows; kategoriBirak depends on the two being the same.
QList<qint64> kategoriSirasi(const KafeMenu &menu) {
    QList<qint64> idler;
    for (const KafeKategori &k : menu.kategoriler)
        idler << k.id;
    return idler;
}

// A product's or a category's "more" entries: edit, a place up or down where it can go, delete.
QList<KfDahaFazlaOgesi> satirMenusu(bool yukari, bool asagi) {
    // The first text of each entry is the key that satirSecimi compares with, so a key changed
    // here must be changed there too, or the entry does nothing when chosen.
    QList<KfDahaFazlaOgesi> ogeler{{QStringLiteral("duzenle"), QStringLiteral("Düzenle"), menu::kKalem}};
    if (yukari)
        ogeler.append({QStringLiteral("yukari"), QStringLiteral("Yukarı taşı"), menu::kYukari});
    if (asagi)
        ogeler.append({QStringLiteral("asagi"), QStringLiteral("Aşağı taşı"), menu::kAsagi});
    ogeler.append({QStringLiteral("sil"), QStringLiteral("Sil"), menu::kCop, true});
    return ogeler;
}

// What the chosen entry of satirMenusu does to its row, while the screen stands.
template <class Oge>
std::function<void(const QString &)> satirSecimi(QPointer<KafeMenuEkrani> ben, Oge oge,
                                                 QCoro::Task<> (KafeMenuEkrani::*duzenle)(std::optional<Oge>),
                                                 void (KafeMenuEkrani::*kaydir)(qint64, int),
                                                 QCoro::Task<> (KafeMenuEkrani::*sil)(Oge)) {
    // The lambda keeps a copy of the row's product or category as it was when the menu was made,
    // so edit and delete work with those values. The move entries use just the id and look up the
    // present order themselves.
    return [ben, oge, duzenle, kaydir, sil](const QString &anahtar) {
        KafeMenuEkrani *ekran = ben.data();
        if (!ekran)
            return;
        // The tasks returned by edit and delete are dropped on purpose: a QCoro task starts to run
        // when called and goes on after its Task object is gone. That is why the flows take their
        // arguments by value and check the screen again after a wait.
        if (anahtar == u"duzenle")
            (ekran->*duzenle)(oge);
        else if (anahtar == u"yukari")
            (ekran->*kaydir)(oge.id, -1);
        else if (anahtar == u"asagi")
            (ekran->*kaydir)(oge.id, 1);
        else if (anahtar == u"sil")
            (ekran->*sil)(oge);
    };
}

} // namespace

KafeMenuEkrani::Kancalar KafeMenuEkrani::varsayilanKancalar(Kapsayici &oturum) {
    Kancalar k;
    // The environment holds pointers into the session container and is copied into the hook below.
    // The container must therefore outlive the hooks, and with them the screen that stores them.
    KafeUrunDuzenlePenceresi::Ortam ortam{.istemci = &kafeIstemciProvider(oturum),
                                          .depoAra = kafeDepoAraProvider(oturum),
                                          .gorseller = &tokensizIstemciProvider(oturum),
                                          .oturum = &oturum};
    k.urunPenceresi = [ortam](QWidget *b, KafeMenu menu, std::optional<KafeUrun> urun, qint64 kategori) {
        return kafeUrunDuzenleAc(b, ortam, std::move(menu), std::move(urun), kategori);
    };
    k.kategoriPenceresi = [](QWidget *b, std::optional<KafeKategori> kategori) {
        return kafeKategoriPenceresiAc(b, std::move(kategori));
    };
    k.topluFiyat = [](QWidget *b, QList<KafeUrun> urunler) {
        return kafeTopluFiyatAc(b, std::move(urunler));
    };
    // The confirm hook passes an empty icon on; the tehlike flag comes from the caller, which sets
    // it for deletes and for taking products off sale in bulk.
    k.onay = [](QWidget *b, QString baslik, QString metin, QString onay, bool tehlike) {
        return kfOnayIste(b, std::move(baslik), std::move(metin), std::move(onay), Ikon{}, tehlike);
    };
    k.bildirim = [](QWidget *b, QString baslik, DpxBildirimAyari ayar) {
        dpxBildirim(b, baslik, ayar);
    };
    return k;
}

// Uses the standard windows. The other constructor takes the hooks from outside, so the flows can
// run with different windows or with answers given by code.
KafeMenuEkrani::KafeMenuEkrani(Kapsayici &oturum, QWidget *ust)
    : KafeMenuEkrani(oturum, varsayilanKancalar(oturum), ust) {}

KafeMenuEkrani::KafeMenuEkrani(Kapsayici &oturum, Kancalar kancalar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kancalar_(std::move(kancalar)) {
    setObjectName(QStringLiteral("kafe-menu-ekrani"));
    // With the strong policy the screen itself can hold the focus, by click or Tab, so the Ctrl+F
    // shortcut below also works when no child field has it.
    setFocusPolicy(Qt::StrongFocus);
    auto *dis = dpxDikeyDuzen(this);
    // The right is read once, here. Without it the constructor ends before the manager is fetched
    // and connected, so goster never runs for this screen; the flows check yonetim_ before they
    // use it.
    if (!kafeYetkiProvider(oturum_).yonetici) {
        govdeTuru_ = QStringLiteral("yetki");
        kabuk_ = new KafeKabuk(oturum_, {.sekme = KafeSekme::menu,
                                         .govde = kafeYetkiYokKarti(QStringLiteral(
                                             "Menü yönetimi için zelpa_kafem.manage yetkisi gerekir."))});
        dis->addWidget(kabuk_);
        return;
    }
    // The manager belongs to the session container and is not owned by the screen. Its filter can
    // therefore be older than this screen, which is why kur fills the search field from the state.
    yonetim_ = &kafeMenuYonetimProvider(oturum_);
    auto *govde = new QWidget;
    govdeDizisi_ = dpxDikeyDuzen(govde);
    kabuk_ = new KafeKabuk(
        oturum_, {.sekme = KafeSekme::menu,
                  .govde = govde,
                  .altBaslik = QStringLiteral(
                      "Kategoriler, ürünler, fiyatlar (KDV dahil), varyant/opsiyon, reçete ve görseller"),
                  .dolgu = {16, 12, 16, 16}});
    dis->addWidget(kabuk_);
    auto *ara = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this);
    // Limits Ctrl+F to the time when the focus is in this screen or one of its children, so it
    // does not take the key from other parts of the window.
    ara->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ara, &QShortcut::activated, this, [this] {
        // The search field is made in kur, that is, once a menu has arrived; during loading or
        // after a failed first load there is no field to focus.
        if (arama_)
            arama_->duzenleyici()->setFocus(Qt::ShortcutFocusReason);
    });
    QPointer<KafeMenuEkrani> ben(this);
    connect(yonetim_, &KafeMenuYonetim::degisti, this, kfBagli(ben, &KafeMenuEkrani::goster));
    // The manager may already hold a loaded menu, for which no further signal needs to come. This
    // first call draws whatever state is there; without it the body would stay empty until the
    // next change.
    goster();
}

KafeMenuEkrani::~KafeMenuEkrani() = default;

void KafeMenuEkrani::suzgecleriTemizle() {
    // The text field is filled from the filter just once, in kur. Resetting the filter alone would
    // leave the old search text standing above a list that is no longer searched, so the field is
    // emptied as well.
    if (arama_)
        arama_->metinAyarla(QString());
    // A default filter replaces the whole old one: search, station, state, QR and the two toggles
    // go together. The chosen category is kept outside the filter and stays.
    yonetim_->suzgecle(KafeMenuSuzgec{});
}

void KafeMenuEkrani::bildir(const QString &baslik, const QString &alt, bool hata) {
    if (kancalar_.bildirim)
        kancalar_.bildirim(this, baslik, DpxBildirimAyari{.alt = alt, .hata = hata});
}

// A product move sends the ids of the shown rows as the new order. With rows filtered out that
// list would lack products, so moving is allowed only when the filter reports itself empty, and
// not while another operation runs. The table, its header, the row menu and the drop handler all
// ask here, so they agree.
bool KafeMenuEkrani::suruklemeIzni() const {
    return yonetim_ && yonetim_->durum().suzgec.bos() && !yonetim_->durum().islemde;
}

// Applies the search text but none of the other filters. The counts on the chips and in the
// station list come from this list, so they tell what each choice holds and do not drop to zero
// because another one is set. If a search matches 6 products, 4 of them on sale, the chips show 4
// and 2 whichever is pressed.
QList<KafeUrun> KafeMenuEkrani::aramaListesi() const {
    const KafeMenuYonetimDurumu &d = yonetim_->durum();
    QList<KafeUrun> l;
    for (const KafeUrun &u : d.urunler())
        if (d.suzgec.aramaUyar(u, d.kategoriAdi(u)))
            l << u;
    return l;
}

void KafeMenuEkrani::goster() {
    const KafeMenuYonetimDurumu &d = yonetim_->durum();
    QString tur;
    // A loaded menu wins over an error: when a later reload fails, the user keeps the list and
    // does not lose it to the error card. The card appears only when there is an error and no menu
    // to show.
    if (d.menu)
        tur = QStringLiteral("menu");
    else if (d.hata)
        tur = QStringLiteral("hata");
    else
        tur = QStringLiteral("yukleniyor");
    // The body is built again when its kind changes. An error is the exception and is drawn each
    // time, since a second failure can carry another message while the kind stays "hata".
    if (tur != govdeTuru_ || tur == u"hata") {
        govdeTuru_ = tur;
        temizle(govdeDizisi_);
        // The widgets behind these pointers and signatures go away with the old body. A signature
        // left standing would make the matching build step return early and leave its new, empty
        // container blank, so they are all reset before kur runs. A new part with its own
        // signature must be reset here too.
        panolar_ = nullptr;
        tablo_ = nullptr;
        kategoriImzasi_.clear();
        seritImzasi_.clear();
        istasyonImzasi_.clear();
        urunGovdesiImzasi_.clear();
        aramaDolu_.reset();
        if (tur == u"hata") {
            QPointer<KafeMenuEkrani> ben(this);
            govdeDizisi_->addWidget(kafeDurumKarti(
                *d.hata,
                [ben] {
                    if (ben)
                        ben->yonetim_->yukle();
                },
                QStringLiteral("/zelpa-kafem/menu")));
        } else if (tur == u"yukleniyor") {
            govdeDizisi_->addWidget(new KfYukleniyor(QStringLiteral("Menü yükleniyor…")));
        } else {
            kur();
        }
    }
    // The header is brought up to date for each kind of body, also for loading and error, so this
    // call comes before the early return.
    basligiGuncelle();
    if (tur != u"menu")
        return;
    // One pass of the filter per change: every part below reads these.
    gorunen_ = d.gorunenler();
    aranan_ = aramaListesi();
    kategorileriKur();
    aracCubugunuKur();
    seritKur();
    urunGovdesiniKur();
}

void KafeMenuEkrani::basligiGuncelle() {
    const KafeMenuYonetimDurumu &d = yonetim_->durum();
    const bool menuVar = d.menu.has_value();
    // In the error state the subtitle, the figures and the buttons are removed; the card in the
    // body has its own way to load again. The word "hata" cannot equal the two-digit signature
    // used further down, so the buttons come back once a menu is there.
    if (govdeTuru_ == u"hata") {
        kabuk_->altBaslikAyarla(QString());
        kabuk_->kpilerAyarla({});
        if (baslikImzasi_ != u"hata") {
            baslikImzasi_ = QStringLiteral("hata");
            kabuk_->eylemlerAyarla({});
        }
        return;
    }
    kabuk_->altBaslikAyarla(
        d.ilerleme.isEmpty()
            ? QStringLiteral(
                  "Kategoriler, ürünler, fiyatlar (KDV dahil), varyant/opsiyon, reçete ve görseller")
            : QStringLiteral("Toplu işlem sürüyor… ") + d.ilerleme);
    QList<KafeKpi> kpiler;
    if (menuVar) {
        int satista = 0;
        for (const KafeUrun &u : d.menu->urunler)
            satista += u.aktif ? 1 : 0;
        kpiler << KafeKpi{QStringLiteral("Kategori"), QString::number(d.menu->kategoriler.size())}
               << KafeKpi{QStringLiteral("Ürün"), QString::number(d.menu->urunler.size())}
               << KafeKpi{QStringLiteral("Satışta"), QString::number(satista), kfTonBasari,
                          QStringLiteral("kafe-menu-kpi-satista")};
    }
    kabuk_->kpilerAyarla(kpiler);
    // Two digits, for example "10" for a loaded menu with nothing running and "11" during an
    // operation. The buttons are replaced only when this changes; the subtitle and the figures
    // above are set on each call because progress and counts move more often.
    const QString imza = QStringLiteral("%1%2").arg(menuVar).arg(d.islemde);
    if (imza == baslikImzasi_)
        return;
    baslikImzasi_ = imza;
    QPointer<KafeMenuEkrani> ben(this);
    const auto dugme = [](KafeBaslikDugmesi::Ayar ayar, const QString &anahtar) -> KafeEylemUretici {
        // The shell is given makers, not finished buttons, so each call has to create a new
        // widget. The settings are captured by value because the maker can be called after this
        // method has returned.
        return [ayar, anahtar] {
            auto *b = new KafeBaslikDugmesi(ayar);
            b->setObjectName(anahtar);
            return b;
        };
    };
    QList<KafeEylemUretici> eylemler;
    KafeBaslikDugmesi::Ayar yenile{.simge = menu::kYenile, .etiket = QStringLiteral("Yenile")};
    // While an operation runs the refresh button gets no action, so a reload cannot be started
    // from here in the middle of it. The same goes for the two add buttons as long as no menu is
    // loaded.
    if (!d.islemde)
        yenile.eylem = [ben] {
            if (ben)
                ben->yonetim_->yukle();
        };
    eylemler << dugme(yenile, QStringLiteral("kafe-menu-yenile"));
    KafeBaslikDugmesi::Ayar kategori{
        .simge = menu::kKatmanlar, .etiket = QStringLiteral("Kategori"), .etiketiKoru = true};
    KafeBaslikDugmesi::Ayar yeni{
        .simge = menu::kArti, .etiket = QStringLiteral("Yeni ürün"), .birincil = true};
    if (menuVar) {
        kategori.eylem = [ben] {
            if (ben)
                ben->kategoriDuzenle(std::nullopt);
        };
        yeni.eylem = [ben] {
            if (ben)
                ben->urunDuzenle(std::nullopt);
        };
    }
    eylemler << dugme(kategori, QStringLiteral("kafe-menu-yeni-kategori"))
             << dugme(yeni, QStringLiteral("kafe-menu-yeni-urun"));
    kabuk_->eylemlerAyarla(std::move(eylemler));
}

// Builds the fixed frame once per loaded menu body and leaves its containers empty;
// kategorileriKur, aracCubugunuKur, seritKur and urunGovdesiniKur fill them right after, in
// goster. The frame stays through later changes, so the search field keeps its focus and cursor
// while the user types.
void KafeMenuEkrani::kur() {
    panolar_ = new QWidget;
    panolar_->setObjectName(QStringLiteral("kafe-menu-panolar"));
    panolar_->setAttribute(Qt::WA_StyledBackground);
    panolar_->setStyleSheet(
        QStringLiteral("#kafe-menu-panolar{background:%1;border:1px solid %2;border-radius:16px;}")
            .arg(kfRenk(KfPalet::beyaz).name(), kfRenk(KfPalet::cizgi).name()));
    // The margin of 1 on each side keeps the child panes from painting over the 1 px border of the
    // frame.
    auto *p = dpxYatayDuzen(panolar_, 0, {1, 1, 1, 1});

    // Category column.
    kategoriSutunu_ = new QWidget;
    kategoriSutunu_->setObjectName(QStringLiteral("kafe-menu-kategoriler"));
    auto *k = dpxDikeyDuzen(kategoriSutunu_, 0, {0, 12, 0, 0});
    QPointer<KafeMenuEkrani> ben(this);
    auto *arti =
        new KfIkonDugme({.simge = menu::kArti, .ipucu = QStringLiteral("Kategori ekle"), .eylem = [ben] {
                             if (ben)
                                 ben->kategoriDuzenle(std::nullopt);
                         }});
    arti->setObjectName(QStringLiteral("kafe-menu-kategori-ekle"));
    auto *baslik = dpxYatayDuzen(nullptr, -1, {16, 0, 8, 4});
    auto *b = new KfYazi(QStringLiteral("KATEGORİLER"), dpxYazi(11, QFont::Bold), kfRenk(KfPalet::silik));
    b->harfAraligiAyarla(0.6);
    baslik->addWidget(b, 1);
    baslik->addWidget(arti);
    k->addLayout(baslik);
    auto *kaydirma = dpxDikeyKaydirma();
    auto *liste = new QWidget;
    kategoriDizisi_ = dpxDikeyDuzen(liste, 0, {0, 0, 0, 8});
    kaydirma->setWidget(liste);
    k->addWidget(kaydirma, 1);
    p->addWidget(kategoriSutunu_);
    auto *ayrac = new QWidget;
    ayrac->setFixedWidth(1);
    ayrac->setStyleSheet(QStringLiteral("background:%1;").arg(kfRenk(KfPalet::cizgi).name()));
    p->addWidget(ayrac);

    // Product pane.
    urunPanosu_ = new QWidget;
    urunPanosu_->setObjectName(QStringLiteral("kafe-menu-urunler"));
    // The filter is in place before tablo_ exists, so a resize can reach sutunlariGuncelle early;
    // the null check there covers this.
    urunPanosu_->installEventFilter(this);
    auto *u = dpxDikeyDuzen(urunPanosu_, 0);
    auto *arac = new QWidget;
    auto *a = dpxYatayDuzen(arac, 10, {16, 12, 16, 8});
    arama_ = new KfGirdi({.metin = yonetim_->durum().suzgec.arama, // the kept search shows in its field
                          .ipucu = QStringLiteral("Ürün ara (ad, açıklama, kategori)"),
                          .degisti = [ben](const QString &m) {
                              if (!ben)
                                  return;
                              // Takes the present filter, changes the search text alone and hands
                              // the whole back, so the station and the chips stay set while
                              // typing.
                              KafeMenuSuzgec s = ben->yonetim_->durum().suzgec;
                              s.arama = m;
                              ben->yonetim_->suzgecle(s);
                          }});
    arama_->setObjectName(QStringLiteral("kafe-menu-ara"));
    arama_->setMaximumWidth(380);
    a->addWidget(arama_, 1);
    auto *sonYer = new QWidget;
    aramaSonu_ = dpxYatayDuzen(sonYer);
    a->addWidget(sonYer);
    istasyonYeri_ = new QWidget;
    // The station selector is replaced whenever its counts change; the fixed width of its holder
    // keeps the rest of the toolbar from jumping when that happens.
    istasyonYeri_->setFixedWidth(176);
    istasyonDizisi_ = dpxYatayDuzen(istasyonYeri_);
    a->addWidget(istasyonYeri_);
    a->addStretch(1);
    sayac_ = new KfYazi(QString(), dpxYazi(12.5, QFont::DemiBold), kfRenk(KfPalet::soluk));
    sayac_->setObjectName(QStringLiteral("kafe-menu-sayac"));
    a->addWidget(sayac_);
    u->addWidget(arac);
    auto *serit = new QWidget;
    // The fixed height gives the chips and the selection bar the same room, so the table below
    // does not move when the first product is ticked or the last one is cleared.
    serit->setFixedHeight(60);
    seritDizisi_ = dpxDikeyDuzen(serit);
    u->addWidget(serit);
    auto *urunGovdesi = new QWidget;
    urunDizisi_ = dpxDikeyDuzen(urunGovdesi, 0);
    u->addWidget(urunGovdesi, 1);
    p->addWidget(urunPanosu_, 1);

    // The header and the table are made here but not yet put in a layout; urunGovdesiniKur places
    // them when there is something to show and keeps using the same two objects.
    tabloBasligi_ = new KafeMenuTabloBasligi([ben](bool sec) {
        if (ben)
            ben->yonetim_->tumunuSec(sec);
    });
    KafeMenuTablosu::Eylemler eylemler{
        .secim =
            [ben](const KafeUrun &u, bool s) {
                if (ben)
                    ben->yonetim_->secimDegistir(u.id, s);
            },
        .duzenle = kfBagli(ben, &KafeMenuEkrani::urunDuzenle),
        .aktif =
            [ben](const KafeUrun &u, bool v) {
                if (ben)
                    ben->anahtar(u, v, std::nullopt);
            },
        .qr =
            [ben](const KafeUrun &u, bool v) {
                if (ben)
                    ben->anahtar(u, std::nullopt, v);
            },
        .dahaFazla =
            [ben](const KafeUrun &u, QWidget *yer) {
                if (!ben)
                    return;
                // The position is looked up by id in the list as it is now, not taken from the
                // row. If the product is no longer shown, sira stays -1 and neither move is
                // offered. With 3 products and sira 2, "up" is offered, and "down" is not because
                // 2 + 1 is not below 3.
                const QList<KafeUrun> gorunen = ben->yonetim_->durum().gorunenler();
                qsizetype sira = -1;
                for (qsizetype i = 0; i < gorunen.size(); ++i)
                    if (gorunen.at(i).id == u.id)
                        sira = i;
                const bool kayar = ben->suruklemeIzni();
                auto *d = new KfDahaFazla(
                    satirMenusu(kayar && sira > 0, kayar && sira >= 0 && sira + 1 < gorunen.size()),
                    satirSecimi<KafeUrun>(ben, u, &KafeMenuEkrani::urunDuzenle, &KafeMenuEkrani::urunKaydir,
                                          &KafeMenuEkrani::urunSil),
                    true, yer);
                d->setObjectName(QStringLiteral("kafe-menu-urun-menu-%1").arg(u.id));
                d->hide();
                d->menuyuAc();
                // The button was only the menu's anchor.
                QObject::connect(d->findChild<QMenu *>(), &QObject::destroyed, d, &QObject::deleteLater);
            },
        .tasindi =
            [ben](int eski, int yeni) {
                // The permission is asked for again because the state may have changed between the
                // start of the drag and the drop.
                if (!ben || !ben->suruklemeIzni())
                    return;
                QList<qint64> idler;
                for (const KafeUrun &u : ben->yonetim_->durum().gorunenler())
                    idler << u.id;
                // The positions come from the table, while the list is read afresh and may be
                // shorter by now; QList::move requires both indexes to be inside the list. For ids
                // 4, 8, 6 a drag from 0 to 2 gives 8, 6, 4.
                if (eski < 0 || eski >= idler.size() || yeni < 0 || yeni >= idler.size())
                    return;
                idler.move(eski, yeni);
                ben->sirala(QStringLiteral("urun"), idler);
            }};
    tablo_ = new KafeMenuTablosu(&tokensizIstemciProvider(oturum_), std::move(eylemler));
    govdeDizisi_->addWidget(panolar_);
    // The screen usually has its size already when the menu arrives, so no resize event would
    // follow. This call sets the width of the category column at once; the null event tells the
    // handler to skip the base class.
    resizeEvent(nullptr);
}

void KafeMenuEkrani::resizeEvent(QResizeEvent *olay) {
    if (olay)
        QWidget::resizeEvent(olay);
    // The column takes 22 percent of the width, held between 232 and 300: a width of 1200 gives
    // 264, 1000 gives 220 and so 232, 1400 gives 308 and so 300. Before kur has run there is no
    // column to set.
    if (kategoriSutunu_ && panolar_)
        kategoriSutunu_->setFixedWidth(std::clamp(int(width() * 0.22), 232, 300));
}

bool KafeMenuEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    // The columns depend on the width of the product pane, not of the screen, so the pane's own
    // resize is watched. The event is passed on and not consumed.
    if (nesne == urunPanosu_ && olay->type() == QEvent::Resize)
        sutunlariGuncelle();
    return QWidget::eventFilter(nesne, olay);
}

void KafeMenuEkrani::sutunlariGuncelle() {
    if (!tablo_ || !urunPanosu_)
        return;
    // The first argument is true when no single category is chosen, so the set of columns can
    // differ between the full list and one category. The header and the table get the same result,
    // which keeps their columns in line.
    const KafeMenuSutunlari s =
        KafeMenuSutunlari::genislik(yonetim_->durum().kategoriId == 0, urunPanosu_->width());
    tablo_->sutunlarAyarla(s);
    const KafeMenuYonetimDurumu &d = yonetim_->durum();
    const QList<KafeUrun> &gorunen = gorunen_;
    int secilen = 0;
    for (const KafeUrun &u : gorunen)
        secilen += d.secili.contains(u.id) ? 1 : 0;
    // Three states for the header's tick box: false for none, true for all shown rows, no value
    // for some. With 5 rows shown and 2 ticked it has no value. Selected products hidden by the
    // filter do not count, and an empty list stays false, since 0 of 0 would otherwise look like
    // "all ticked".
    std::optional<bool> deger = false;
    if (!gorunen.isEmpty() && secilen == gorunen.size())
        deger = true;
    else if (secilen > 0)
        deger = std::nullopt;
    tabloBasligi_->ayarla(s, deger, !gorunen.isEmpty() && !d.islemde, suruklemeIzni());
}

void KafeMenuEkrani::kategorileriKur() {
    const KafeMenuYonetimDurumu &d = yonetim_->durum();
    // Holds what the rows display, in row order. With nothing chosen and one category, id 3,
    // "Kahve", station value 1, active, shown in QR, 12 products, it reads
    // "0|3:Kahve:1:1:1:12;12". The rows and their menus hold copies of the category, so a value
    // newly shown there must be added here, or the old one stays on screen.
    QString imza = QStringLiteral("%1|").arg(d.kategoriId);
    for (const KafeKategori &k : d.menu->kategoriler)
        imza += QStringLiteral("%1:%2:%3:%4:%5:%6;")
                    .arg(k.id)
                    .arg(k.ad)
                    .arg(int(k.istasyon))
                    .arg(k.aktif)
                    .arg(k.qrGoster)
                    .arg(d.menu->kategorideki(k.id).size());
    // The total is added separately because the "Tüm ürünler" row shows it, and the per-category
    // counts need not change with it if a product belongs to none of the listed categories.
    imza += QString::number(d.menu->urunler.size());
    if (imza == kategoriImzasi_)
        return;
    kategoriImzasi_ = imza;
    temizle(kategoriDizisi_);
    // The stored rows belong to the list that was just cleared; kategoriBirak must not measure a
    // drop against them.
    kategoriSatirlari_.clear();
    QPointer<KafeMenuEkrani> ben(this);
    // Id 0 stands for no chosen category. This row has no grip and is not put in
    // kategoriSatirlari_, so it cannot be moved.
    auto *tumu = new KategoriSatiri(
        QStringLiteral("Tüm ürünler"), QStringLiteral("%1 kategori").arg(d.menu->kategoriler.size()),
        int(d.menu->urunler.size()), kfTonNotr, d.kategoriId == 0, false, false,
        [ben] {
            if (ben)
                ben->yonetim_->kategoriSec(0);
        },
        nullptr);
    tumu->setObjectName(QStringLiteral("kafe-menu-kategori-tumu"));
    kategoriDizisi_->addWidget(tumu);
    auto *ayrac = new QWidget;
    ayrac->setFixedHeight(1);
    ayrac->setStyleSheet(QStringLiteral("background:%1;").arg(kfRenk(KfPalet::cizgi).name()));
    kategoriDizisi_->addWidget(ayrac);
    if (d.menu->kategoriler.isEmpty()) {
        kategoriDizisi_->addWidget(
            new KfBos({.simge = menu::kKatmanlar,
                       .baslik = QStringLiteral("Kategori yok"),
                       .aciklama = QStringLiteral("Ürünleri gruplamak için kategori ekleyin.")}));
    }
    const qsizetype n = d.menu->kategoriler.size();
    for (qsizetype i = 0; i < n; ++i) {
        const KafeKategori k = d.menu->kategoriler.at(i);
        QStringList alt{kafeIstasyonEtiketi(k.istasyon)};
        // A passive category shows just "Pasif" after its station, even when it is hidden from QR
        // as well; "QR'da gizli" is for a category that is otherwise active.
        if (!k.aktif)
            alt << QStringLiteral("Pasif");
        else if (!k.qrGoster)
            alt << QStringLiteral("QR'da gizli");
        // Moves depend on the position alone and not on suruklemeIzni: the product filter does not
        // hide categories, so the list here is complete. The first row gets no "up", the last no
        // "down", and a single row gets neither.
        auto *fazla = new KfDahaFazla(satirMenusu(i > 0, i + 1 < n),
                                      satirSecimi<KafeKategori>(ben, k, &KafeMenuEkrani::kategoriDuzenle,
                                                                &KafeMenuEkrani::kategoriKaydir,
                                                                &KafeMenuEkrani::kategoriSil));
        fazla->setObjectName(QStringLiteral("kafe-menu-kategori-menu-%1").arg(k.id));
        auto *satir = new KategoriSatiri(
            k.ad, alt.join(QStringLiteral(" · ")), int(d.menu->kategorideki(k.id).size()),
            kafeKategoriTonu(*d.menu, k.id), d.kategoriId == k.id, !k.aktif, true,
            [ben, id = k.id] {
                if (ben)
                    ben->yonetim_->kategoriSec(id);
            },
            fazla,
            [ben, id = k.id](QPoint nokta) {
                if (ben)
                    ben->kategoriBirak(id, nokta);
            });
        // Appended in menu order; kategoriBirak treats the first and last entries as the top and
        // bottom of the list.
        kategoriSatirlari_.append({k.id, satir});
        satir->setObjectName(QStringLiteral("kafe-menu-kategori-%1").arg(k.id));
        kategoriDizisi_->addWidget(satir);
    }
    // Takes up the spare height, so a few rows stay together at the top and do not spread over the
    // column.
    kategoriDizisi_->addStretch(1);
}

void KafeMenuEkrani::aracCubugunuKur() {
    const KafeMenuYonetimDurumu &d = yonetim_->durum();
    QPointer<KafeMenuEkrani> ben(this);
    const bool dolu = !d.suzgec.arama.isEmpty();
    // aramaDolu_ has no value after goster rebuilt the body, and an empty optional differs from
    // both true and false, so the first pass fills the place next to the field in either case.
    // Later passes act only when the search goes from empty to filled or back, not on each letter.
    if (aramaDolu_ != dolu) {
        aramaDolu_ = dolu;
        temizle(aramaSonu_);
        if (dolu) {
            auto *sil = new KfIkonDugme(
                {.simge = menu::kKapat, .ipucu = QStringLiteral("Aramayı temizle"), .eylem = [ben] {
                     if (ben && ben->arama_)
                         ben->arama_->metinAyarla(QString());
                 }});
            sil->setObjectName(QStringLiteral("kafe-menu-ara-temizle"));
            aramaSonu_->addWidget(sil);
        } else {
            aramaSonu_->addWidget(new KfTus(QStringLiteral("Ctrl+F")));
        }
    }
    const QList<KafeUrun> &arananlar = aranan_;
    // The value -1 stands for "no station filter", in the list, in the selector's current value
    // and in its answer. It is turned back into an empty optional before it reaches the filter.
    QList<KfSecenek<int>> secenekler{{-1, QStringLiteral("Tüm istasyonlar")}};
    for (KafeIstasyon i :
         {KafeIstasyon::mutfak, KafeIstasyon::bar, KafeIstasyon::servis, KafeIstasyon::kasa}) {
        int sayi = 0;
        for (const KafeUrun &u : arananlar)
            sayi += u.istasyon == i ? 1 : 0;
        secenekler.append({int(i), kafeIstasyonEtiketi(i) + QStringLiteral(" (%1)").arg(sayi)});
    }
    // The labels carry the counts, so a changed count alone gives a new signature and a new
    // selector, as does another chosen station.
    QString imza = QString::number(d.suzgec.istasyon ? int(*d.suzgec.istasyon) : -1);
    for (const auto &s : secenekler)
        imza += s.etiket;
    if (imza != istasyonImzasi_) {
        istasyonImzasi_ = imza;
        temizle(istasyonDizisi_);
        auto *secici = new KfSecici<int>(
            d.suzgec.istasyon ? int(*d.suzgec.istasyon) : -1, secenekler, [ben](const int &i) {
                if (!ben)
                    return;
                // The filter is read at the moment of choosing, not when the selector was built,
                // so filters set in between are kept.
                KafeMenuSuzgec s = ben->yonetim_->durum().suzgec;
                s.istasyon = i < 0 ? std::nullopt : std::optional<KafeIstasyon>(KafeIstasyon(i));
                ben->yonetim_->suzgecle(s);
            });
        secici->setObjectName(QStringLiteral("kafe-menu-istasyon"));
        istasyonDizisi_->addWidget(secici);
    }
    // The total counts the products before filtering. The text reads "12 ürün" when nothing is
    // left out and "4 / 12 ürün" when 4 of them pass.
    const qsizetype gorunen = gorunen_.size(), toplam = d.urunler().size();
    sayac_->metinAyarla(gorunen == toplam ? QStringLiteral("%1 ürün").arg(toplam)
                                          : QStringLiteral("%1 / %2 ürün").arg(gorunen).arg(toplam));
}

void KafeMenuEkrani::seritKur() {
    const KafeMenuYonetimDurumu &d = yonetim_->durum();
    QPointer<KafeMenuEkrani> ben(this);
    // A selection takes the strip over from the chips. The signatures begin with "secim|" and
    // "hap|", so one kind can never pass for the other, and a switch between them is always built.
    if (!d.secili.isEmpty()) {
        const QString imza =
            QStringLiteral("secim|%1|%2|%3").arg(d.secili.size()).arg(d.islemde).arg(d.ilerleme);
        if (imza == seritImzasi_)
            return;
        seritImzasi_ = imza;
        temizle(seritDizisi_);
        auto *cubuk = new QWidget;
        cubuk->setObjectName(QStringLiteral("kafe-menu-secim-cubugu"));
        cubuk->setAttribute(Qt::WA_StyledBackground);
        cubuk->setStyleSheet(
            QStringLiteral("#kafe-menu-secim-cubugu{background:%1;}").arg(kfRenk(kfTonMarka.zemin).name()));
        auto *c = dpxYatayDuzen(cubuk, 8, {16, 8, 16, 8});
        auto *simge = new QLabel(ikon(menu::kSecimListesi.kod));
        simge->setFont(ikonYaziTipi(IkonStili::Dolu, 13));
        simge->setStyleSheet(QStringLiteral("color:%1;").arg(kfRenk(KfPalet::marka).name()));
        c->addWidget(simge);
        auto *metin = new KfYazi(d.ilerleme.isEmpty() ? QStringLiteral("%1 ürün seçili").arg(d.secili.size())
                                                      : QStringLiteral("İşleniyor ") + d.ilerleme,
                                 dpxYazi(13, QFont::Bold), kfRenk(KfPalet::markaKoyu));
        metin->setObjectName(QStringLiteral("kafe-menu-secim-sayi"));
        metin->setMinimumWidth(metin->sizeHint().width()); // the bar scrolls rather than cut it
        c->addWidget(metin);
        c->addSpacing(8);
        // Captures by reference, which is fine as the helper is used only inside this block; the
        // action itself is moved into the button. During an operation the buttons get an empty
        // action, so no second bulk change can be started from the bar.
        const auto dugme = [&](const QString &etiket, KfDugmeTuru tur, const QString &anahtar,
                               std::function<void()> e) {
            auto *b = new KfDugme(
                {.etiket = etiket, .eylem = d.islemde ? std::function<void()>() : std::move(e), .tur = tur});
            b->setObjectName(anahtar);
            c->addWidget(b);
        };
        dugme(QStringLiteral("Satışa aç"), KfDugmeTuru::ikincil, QStringLiteral("kafe-menu-toplu-ac"), [ben] {
            if (ben)
                ben->topluDurum(true, std::nullopt);
        });
        dugme(QStringLiteral("Satıştan kaldır"), KfDugmeTuru::ikincil,
              QStringLiteral("kafe-menu-toplu-kaldir"), [ben] {
                  if (ben)
                      ben->topluDurum(false, std::nullopt);
              });
        dugme(QStringLiteral("QR'da göster"), KfDugmeTuru::ikincil,
              QStringLiteral("kafe-menu-toplu-qr-goster"), [ben] {
                  if (ben)
                      ben->topluDurum(std::nullopt, true);
              });
        dugme(QStringLiteral("QR'dan gizle"), KfDugmeTuru::ikincil,
              QStringLiteral("kafe-menu-toplu-qr-gizle"), [ben] {
                  if (ben)
                      ben->topluDurum(std::nullopt, false);
              });
        dugme(QStringLiteral("Fiyat güncelle"), KfDugmeTuru::birincil,
              QStringLiteral("kafe-menu-toplu-fiyat"), kfBagli(ben, &KafeMenuEkrani::topluFiyat));
        dugme(QStringLiteral("Seçimi kaldır"), KfDugmeTuru::hayalet,
              QStringLiteral("kafe-menu-secim-temizle"), [ben] {
                  if (ben)
                      ben->yonetim_->secimiTemizle();
              });
        c->addStretch(1);
        auto *kaydirici = new KfYanKaydirici(nullptr, true);
        kaydirici->setWidget(cubuk);
        seritDizisi_->addWidget(kaydirici);
        return;
    }
    const QList<KafeUrun> &arananlar = aranan_;
    const KafeMenuSuzgec &s = d.suzgec;
    struct Hap {
        QString anahtar, etiket;
        int sayi;
        bool secili;
        std::function<KafeMenuSuzgec(KafeMenuSuzgec)> uygula;
    };
    // Counts over the searched list and not over the shown one, so a chip that is not pressed
    // still tells how many products it would bring.
    const auto say = [&](auto kosul) {
        int n = 0;
        for (const KafeUrun &u : arananlar)
            n += kosul(u) ? 1 : 0;
        return n;
    };
    using D = KafeMenuDurumSuzgeci;
    using Q = KafeMenuQrSuzgeci;
    // A state chip sets its state, or clears it back to all when it is the one already set.
    const auto durumda = [](D hedef) {
        return [hedef](KafeMenuSuzgec x) {
            x.durum = x.durum == hedef ? D::tumu : hedef;
            return x;
        };
    };
    const auto qrda = [](Q hedef) {
        return [hedef](KafeMenuSuzgec x) {
            x.qr = x.qr == hedef ? Q::tumu : hedef;
            return x;
        };
    };
    const QList<Hap> haplar{
        {QStringLiteral("aktif"), QStringLiteral("Satışta"), say([](const KafeUrun &u) { return u.aktif; }),
         s.durum == D::aktif, durumda(D::aktif)},
        {QStringLiteral("pasif"), QStringLiteral("Pasif"), say([](const KafeUrun &u) { return !u.aktif; }),
         s.durum == D::pasif, durumda(D::pasif)},
        {QStringLiteral("qr"), QStringLiteral("QR'da"), say([](const KafeUrun &u) { return u.qrGoster; }),
         s.qr == Q::qrda, qrda(Q::qrda)},
        {QStringLiteral("qr-disi"), QStringLiteral("QR dışı"),
         say([](const KafeUrun &u) { return !u.qrGoster; }), s.qr == Q::qrDisi, qrda(Q::qrDisi)},
        {QStringLiteral("gorselsiz"), QStringLiteral("Görselsiz"),
         say([](const KafeUrun &u) { return u.gorsel.isEmpty(); }), s.gorselsiz,
         [](KafeMenuSuzgec x) {
             x.gorselsiz = !x.gorselsiz;
             return x;
         }},
        {QStringLiteral("receteli"), QStringLiteral("Reçeteli"),
         say([](const KafeUrun &u) { return kafeReceteli(u); }), s.receteli, [](KafeMenuSuzgec x) {
             x.receteli = !x.receteli;
             return x;
         }}};
    // Counts and pressed states are in the signature, so the chips are built again after a product
    // changes as well as after a press.
    QString imza = QStringLiteral("hap|%1").arg(!s.bos());
    for (const Hap &h : haplar)
        imza += QStringLiteral("%1:%2:%3;").arg(h.anahtar).arg(h.sayi).arg(h.secili);
    if (imza == seritImzasi_)
        return;
    seritImzasi_ = imza;
    temizle(seritDizisi_);
    auto *satir = new QWidget;
    auto *r = dpxYatayDuzen(satir, 8, {16, 8, 16, 8});
    for (const Hap &h : haplar) {
        // The list of chips is local to this call, so each button keeps its own copy of the
        // function. It is applied to the filter as it stands at the time of the press, which keeps
        // changes made since the chip was drawn.
        auto uygula = h.uygula;
        auto *hap = new KfHap({.etiket = h.etiket,
                               .secili = h.secili,
                               .eylem =
                                   [ben, uygula] {
                                       if (ben)
                                           ben->yonetim_->suzgecle(uygula(ben->yonetim_->durum().suzgec));
                                   },
                               .sayi = h.sayi});
        hap->setObjectName(QStringLiteral("kafe-menu-suzgec-") + h.anahtar);
        r->addWidget(hap);
    }
    if (!s.bos() || !s.arama.isEmpty()) {
        auto *t = new KfDugme({.etiket = QStringLiteral("Temizle"),
                               .eylem =
                                   [ben] {
                                       if (ben)
                                           ben->suzgecleriTemizle();
                                   },
                               .tur = KfDugmeTuru::hayalet});
        t->setObjectName(QStringLiteral("kafe-menu-suzgec-temizle"));
        r->addWidget(t);
    }
    r->addStretch(1);
    auto *kaydirici = new KfYanKaydirici(nullptr, true);
    kaydirici->setWidget(satir);
    seritDizisi_->addWidget(kaydirici);
}

void KafeMenuEkrani::urunGovdesiniKur() {
    const KafeMenuYonetimDurumu &d = yonetim_->durum();
    const QList<KafeUrun> &gorunen = gorunen_;
    const std::optional<KafeKategori> kategori = d.menu->kategori(d.kategoriId);
    // The unfiltered list is tested first: with no products at all there is nothing a filter could
    // be hiding, so the user is offered to add one and not to clear the filters.
    QString tur = d.urunler().isEmpty() ? QStringLiteral("bos")
                  : gorunen.isEmpty()   ? QStringLiteral("suzgec")
                                        : QStringLiteral("tablo");
    // The category's name is part of the signature because the empty text quotes it; going from
    // one empty category to another would otherwise keep the first name on screen.
    const QString imza = tur + (kategori ? kategori->ad : QString());
    QPointer<KafeMenuEkrani> ben(this);
    if (imza != urunGovdesiImzasi_) {
        urunGovdesiImzasi_ = imza;
        // The table stays; only the empty states are built again.
        for (int i = urunDizisi_->count() - 1; i >= 0; --i) {
            // takeAt hands over the layout item, which must be deleted here, but not the widget
            // inside it; that is dealt with on its own. The loop goes from the end, so taking an
            // item does not shift those still to come.
            QLayoutItem *o = urunDizisi_->takeAt(i);
            if (QWidget *w = o->widget()) {
                if (w == tablo_ || w == tabloBasligi_)
                    w->hide();
                else {
                    // deleteLater works once control is back in the event loop. Hiding at once
                    // keeps the old empty state from being seen beside the new body until then.
                    w->hide();
                    w->deleteLater();
                }
            }
            delete o;
        }
        if (tur == u"bos") {
            auto *yeni =
                new KfDugme({.etiket = QStringLiteral("Yeni ürün"), .simge = menu::kArti, .eylem = [ben] {
                                 if (ben)
                                     ben->urunDuzenle(std::nullopt);
                             }});
            yeni->setObjectName(QStringLiteral("kafe-menu-bos-yeni-urun"));
            urunDizisi_->addWidget(new KfBos(
                {.simge = menu::kKupa,
                 .baslik = kategori ? tirnakli(kategori->ad) + QStringLiteral(" kategorisinde ürün yok")
                                    : QStringLiteral("Menüde ürün yok"),
                 .aciklama = QStringLiteral(
                     "İlk ürünü ekleyin; fiyat, varyant, reçete ve görseli ürün penceresinden girilir."),
                 .eylem = yeni}));
        } else if (tur == u"suzgec") {
            urunDizisi_->addWidget(tabloBasligi_);
            // A widget that was hidden by hand is not shown again just by being put in a layout,
            // so the header, and in the last branch the table too, needs an explicit show.
            tabloBasligi_->show();
            auto *temizleDugmesi = new KfDugme({.etiket = QStringLiteral("Süzgeçleri temizle"),
                                                .eylem =
                                                    [ben] {
                                                        if (ben)
                                                            ben->suzgecleriTemizle();
                                                    },
                                                .tur = KfDugmeTuru::ikincil});
            temizleDugmesi->setObjectName(QStringLiteral("kafe-menu-suzgec-bos-temizle"));
            urunDizisi_->addWidget(
                new KfBos({.simge = menu::kAra,
                           .baslik = QStringLiteral("Süzgece uyan ürün yok"),
                           .aciklama = QStringLiteral("Aramayı ya da süzgeçleri değiştirin."),
                           .eylem = temizleDugmesi}),
                1);
        } else {
            urunDizisi_->addWidget(tabloBasligi_);
            urunDizisi_->addWidget(tablo_, 1);
            tabloBasligi_->show();
            tablo_->show();
        }
    }
    // Runs on each call, outside the signature test: that test covers which body is laid out,
    // while prices, ticks and switches can change with the same body. The model gets the same
    // permission to move rows as the header does in the call that follows.
    tablo_->model()->ayarla({gorunen, *d.menu, d.secili, d.islemde, suruklemeIzni()});
    sutunlariGuncelle();
}

// ---- Flows ----

QCoro::Task<> KafeMenuEkrani::urunDuzenle(std::optional<KafeUrun> urun) {
    if (!yonetim_ || !yonetim_->durum().menu || !kancalar_.urunPenceresi)
        co_return;
    // The window can stay open for long, and the screen may be destroyed meanwhile. After a wait
    // the code therefore goes through ben, or the local copy of the manager pointer, and reads no
    // member before ben has been checked. The other flows below follow the same pattern.
    QPointer<KafeMenuEkrani> ben(this);
    KafeMenuYonetim *yonetim = yonetim_;
    // A copy, so the window works with one steady menu even if the manager replaces its own while
    // the window is open. The chosen category goes along too, 0 when none is chosen.
    const KafeMenu menu = *yonetim_->durum().menu;
    const qint64 kategori = yonetim_->durum().kategoriId;
    const std::optional<KafeUrunTaslagi> taslak =
        co_await kancalar_.urunPenceresi(this, menu, urun, kategori);
    // No draft means that the window was closed without saving; nothing is sent and no notice
    // appears.
    if (!ben || !taslak)
        co_return;
    const bool yeni = !urun;
    // An empty id asks for a new product, a filled one for a change to that product.
    const std::optional<qint64> id = urun ? std::optional<qint64>(urun->id) : std::nullopt;
    QCoro::Task<IstekYaniti<std::optional<QString>>> gorev = yanitiBekle(yonetim->urunKaydet(id, *taslak));
    const auto [uyari, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    // The error must be handled first: uyari holds a value only when the request succeeded, and it
    // is dereferenced below.
    if (hata) {
        ben->bildir(QStringLiteral("Ürün kaydedilemedi"), kfHataMetni(hata), true);
        co_return;
    }
    // A product can be saved and still come back with a warning. The title then reports the save,
    // the warning stands under it, and the notice is marked as an error so that it is not
    // overlooked.
    ben->bildir(yeni ? QStringLiteral("Ürün eklendi.") : QStringLiteral("Ürün kaydedildi."),
                uyari->value_or(QString()), uyari->has_value());
}

QCoro::Task<> KafeMenuEkrani::kategoriDuzenle(std::optional<KafeKategori> kategori) {
    // Unlike the product flow this one does not ask for a loaded menu, since its window receives
    // the category alone.
    if (!yonetim_ || !kancalar_.kategoriPenceresi)
        co_return;
    QPointer<KafeMenuEkrani> ben(this);
    KafeMenuYonetim *yonetim = yonetim_;
    const std::optional<Json> govde = co_await kancalar_.kategoriPenceresi(this, kategori);
    if (!ben || !govde)
        co_return;
    // As with products, an empty id stands for a new category; the body from the window is passed
    // on unchanged.
    const std::optional<qint64> id = kategori ? std::optional<qint64>(kategori->id) : std::nullopt;
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(yonetim->kategoriKaydet(id, *govde));
    const auto [hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    if (hata)
        ben->bildir(QStringLiteral("Kaydedilemedi"), kfHataMetni(hata), true);
    else
        ben->bildir(kategori ? QStringLiteral("Kategori kaydedildi.") : QStringLiteral("Kategori eklendi."));
}

QCoro::Task<> KafeMenuEkrani::anahtar(KafeUrun urun, std::optional<bool> aktif, std::optional<bool> qr) {
    if (!yonetim_ || !kancalar_.onay)
        co_return;
    QPointer<KafeMenuEkrani> ben(this);
    KafeMenuYonetim *yonetim = yonetim_;
    QString baslik, metin;
    // Expects one of the two values to be set, as the table's two switches do. If both were given,
    // the question would speak of the sale state alone, although both are passed on to the
    // manager.
    if (aktif) {
        baslik = tirnakli(urun.ad) + (*aktif ? QStringLiteral(" satışa açılsın mı?")
                                             : QStringLiteral(" satıştan kaldırılsın mı?"));
        metin = *aktif ? QStringLiteral("Ürün POS ve QR menüde görünür.")
                       : QStringLiteral(
                             "POS ızgarasından ve QR menüden kalkar; adisyonlardaki kalemler etkilenmez.");
    } else {
        baslik = tirnakli(urun.ad) + (qr.value_or(false) ? QStringLiteral(" QR menüde gösterilsin mi?")
                                                         : QStringLiteral(" QR menüden gizlensin mi?"));
        metin = QStringLiteral("Yalnız müşterinin gördüğü QR menüyü etkiler.");
    }
    const bool onay = co_await kancalar_.onay(this, baslik, metin, QStringLiteral("Onayla"), false);
    if (!ben || !onay)
        co_return;
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(yonetim->urunDurum(urun, aktif, qr));
    const auto [hata] = co_await std::move(gorev);
    // A success brings no notice here or in the two delete flows; an error does, and only if the
    // screen still stands.
    if (ben && hata)
        ben->bildir(QStringLiteral("Değiştirilemedi"), kfHataMetni(hata), true);
}

QCoro::Task<> KafeMenuEkrani::urunSil(KafeUrun urun) {
    // The product was taken by value, so its name for the question and its id for the request stay
    // valid while the dialog is open, even if the list is loaded again.
    if (!yonetim_ || !kancalar_.onay)
        co_return;
    QPointer<KafeMenuEkrani> ben(this);
    KafeMenuYonetim *yonetim = yonetim_;
    const bool onay = co_await kancalar_.onay(this, tirnakli(urun.ad) + QStringLiteral(" silinsin mi?"),
                                              QStringLiteral("Geçmiş adisyonlardaki kalemler korunur."),
                                              QStringLiteral("Sil"), true);
    if (!ben || !onay)
        co_return;
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(yonetim->urunSil(urun.id));
    const auto [hata] = co_await std::move(gorev);
    if (ben && hata)
        ben->bildir(QStringLiteral("Silinemedi"), kfHataMetni(hata), true);
}

QCoro::Task<> KafeMenuEkrani::kategoriSil(KafeKategori kategori) {
    if (!yonetim_ || !yonetim_->durum().menu || !kancalar_.onay)
        co_return;
    QPointer<KafeMenuEkrani> ben(this);
    KafeMenuYonetim *yonetim = yonetim_;
    // A category that still has products is refused before any question is asked, and the notice
    // gives their number. Nothing has been awaited yet, so bildir can be called directly on the
    // screen.
    const qsizetype sayi = yonetim_->durum().menu->kategorideki(kategori.id).size();
    if (sayi > 0) {
        bildir(tirnakli(kategori.ad) + QStringLiteral(" silinemez"),
               QStringLiteral("Kategoride %1 ürün var; önce ürünleri başka kategoriye taşıyın ya da silin.")
                   .arg(sayi),
               true);
        co_return;
    }
    const bool onay = co_await kancalar_.onay(
        this, tirnakli(kategori.ad) + QStringLiteral(" kategorisi silinsin mi?"),
        QStringLiteral("Boş kategori kalıcı olarak silinir."), QStringLiteral("Sil"), true);
    if (!ben || !onay)
        co_return;
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(yonetim->kategoriSil(kategori.id));
    const auto [hata] = co_await std::move(gorev);
    if (ben && hata)
        ben->bildir(QStringLiteral("Silinemedi"), kfHataMetni(hata), true);
}

QCoro::Task<> KafeMenuEkrani::topluDurum(std::optional<bool> aktif, std::optional<bool> qr) {
    if (!yonetim_ || !kancalar_.onay)
        co_return;
    QPointer<KafeMenuEkrani> ben(this);
    KafeMenuYonetim *yonetim = yonetim_;
    // The selection is fixed before the question. The products sent after the answer are the ones
    // counted in it, even if the ticks change while the dialog is open.
    const QList<KafeUrun> secili = yonetim_->durum().seciliUrunler();
    int degisecek = 0;
    // Counts the products whose state really differs from the wanted one. With 10 selected and 7
    // already on sale, opening for sale gives 3: the question speaks of 3 products and the text
    // below says that 7 are skipped. A count of 0, also for an empty selection, ends in a notice
    // without a question.
    for (const KafeUrun &u : secili)
        degisecek += (aktif && u.aktif != *aktif) || (qr && u.qrGoster != *qr) ? 1 : 0;
    if (degisecek == 0) {
        bildir(QStringLiteral("Değişecek ürün yok"),
               QStringLiteral("Seçili %1 ürün zaten bu durumda.").arg(secili.size()));
        co_return;
    }
    const QString ifade =
        aktif ? (*aktif ? QStringLiteral("satışa açılsın mı") : QStringLiteral("satıştan kaldırılsın mı"))
              : (qr.value_or(false) ? QStringLiteral("QR menüde gösterilsin mi")
                                    : QStringLiteral("QR menüden gizlensin mi"));
    QStringList metin;
    if (degisecek < secili.size())
        metin << QStringLiteral("%1 ürün zaten bu durumda; atlanır.").arg(secili.size() - degisecek);
    if (aktif && !*aktif)
        metin << QStringLiteral("POS ızgarasından ve QR menüden kalkar; açık adisyonlar etkilenmez.");
    if (qr)
        metin << QStringLiteral("Yalnız müşterinin gördüğü QR menüyü etkiler.");
    // The last argument marks the dialog as dangerous only when products are taken off sale;
    // opening for sale and both QR changes use the normal look.
    const bool onay =
        co_await kancalar_.onay(this, QStringLiteral("%1 ürün ").arg(degisecek) + ifade + QStringLiteral("?"),
                                metin.join(QLatin1Char(' ')), QStringLiteral("Uygula"), aktif && !*aktif);
    if (!ben || !onay)
        co_return;
    const KafeTopluSonuc sonuc = co_await yonetim->topluDurum(secili, aktif, qr);
    if (ben)
        ben->topluSonucuBildir(sonuc, QStringLiteral("%1 ürün güncellendi."));
}

QCoro::Task<> KafeMenuEkrani::topluFiyat() {
    if (!yonetim_ || !kancalar_.topluFiyat)
        co_return;
    QPointer<KafeMenuEkrani> ben(this);
    KafeMenuYonetim *yonetim = yonetim_;
    const std::optional<QHash<qint64, double>> fiyatlar =
        co_await kancalar_.topluFiyat(this, yonetim_->durum().seciliUrunler());
    // A closed window and an answer without prices end the same way: no request and no notice.
    // Otherwise the answer maps product ids to their new prices.
    if (!ben || !fiyatlar || fiyatlar->isEmpty())
        co_return;
    const KafeTopluSonuc sonuc = co_await yonetim->topluFiyat(*fiyatlar);
    if (ben)
        ben->topluSonucuBildir(sonuc, QStringLiteral("%1 ürünün fiyatı güncellendi."));
}

void KafeMenuEkrani::topluSonucuBildir(const KafeTopluSonuc &sonuc, const QString &tamam) {
    // The title gives the full counts, but at most four error lines are listed, so the notice
    // stays short: with 6 failures it says 6 and shows the first 4. The tamam text must contain
    // "%1", which takes the number of updated products.
    if (!sonuc.hatalar.isEmpty())
        bildir(QStringLiteral("%1 ürün güncellendi, %2 ürün güncellenemedi")
                   .arg(sonuc.tamam)
                   .arg(sonuc.hatalar.size()),
               sonuc.hatalar.mid(0, 4).join(QLatin1Char('\n')), true);
    else
        bildir(tamam.arg(sonuc.tamam));
}

QCoro::Task<> KafeMenuEkrani::sirala(QString tur, QList<qint64> idler) {
    // The kind is "urun" or "kategori" and tells the manager which list the ids belong to. Callers
    // start this and do not wait, so the kind and the ids are taken by value and live on in the
    // coroutine.
    if (!yonetim_)
        co_return;
    QPointer<KafeMenuEkrani> ben(this);
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(yonetim_->sirala(tur, idler));
    const auto [hata] = co_await std::move(gorev);
    if (ben && hata)
        ben->bildir(QStringLiteral("Sıra kaydedilemedi"), kfHataMetni(hata), true);
}

void KafeMenuEkrani::urunKaydir(qint64 urunId, int yon) {
    // The row menu may have been opened before a filter was set or an operation began, so the
    // permission is checked again at the time of the move.
    if (!suruklemeIzni())
        return;
    QList<qint64> idler;
    // Uses the shown products, which with a chosen category are the products of that category, so
    // one step is one visible row.
    for (const KafeUrun &u : yonetim_->durum().gorunenler())
        idler << u.id;
    if (const std::optional<QList<qint64>> yeni = birYerKaymis(std::move(idler), urunId, yon))
        sirala(QStringLiteral("urun"), *yeni);
}

void KafeMenuEkrani::kategoriBirak(qint64 kategoriId, QPoint nokta) {
    if (!yonetim_ || !yonetim_->durum().menu)
        return;
    QList<qint64> idler = kategoriSirasi(*yonetim_->durum().menu);
    const qsizetype eski = idler.indexOf(kategoriId);
    qsizetype yeni = -1;
    // Only the height of the point counts, so a drop far to the side still finds its row. The
    // dragged category takes the place of the row it is dropped on: with ids 3, 5, 8, 9, dropping
    // 3 on the row of 8 gives 5, 8, 3, 9.
    for (qsizetype i = 0; i < kategoriSatirlari_.size(); ++i) {
        QWidget *w = kategoriSatirlari_.at(i).second;
        if (!w)
            continue;
        const QPoint ic = w->mapFromGlobal(nokta);
        // A drop above the first category, the "Tüm ürünler" row included, means the first place;
        // the test for the last row below likewise turns a drop under the list into the last
        // place.
        if (ic.y() < 0 && i == 0)
            yeni = 0;
        if (ic.y() >= 0 && ic.y() < w->height())
            yeni = idler.indexOf(kategoriSatirlari_.at(i).first);
        if (i + 1 == kategoriSatirlari_.size() && ic.y() >= w->height())
            yeni = idler.size() - 1;
    }
    // Covers a category that is gone from the menu by now and a drop that hit no place. A drop on
    // its own row changes nothing, so no request is sent for it.
    if (eski < 0 || yeni < 0 || yeni == eski)
        return;
    idler.move(eski, yeni);
    sirala(QStringLiteral("kategori"), idler);
}

void KafeMenuEkrani::kategoriKaydir(qint64 kategoriId, int yon) {
    if (!yonetim_ || !yonetim_->durum().menu)
        return;
    // The ends of the list need no test here: birYerKaymis gives no value for a step past them or
    // for an unknown id, and then nothing is sent.
    if (const std::optional<QList<qint64>> yeni =
            birYerKaymis(kategoriSirasi(*yonetim_->durum().menu), kategoriId, yon))
        sirala(QStringLiteral("kategori"), *yeni);
}

} // namespace tarvix
