/*
 * Lays out the accounting home as one scrolling page: the header, two summary cards, then groups
 * of shortcut tiles. Each summary card with the needed right watches a provider query through
 * izleyenGovde, which redraws the body as the query moves between loading, error and value. Rights
 * are read once, while the page is built, and decide whether a query is watched at all. Card links
 * and tiles open their routes through tklBaglantiAc, and F5 calls rpTazele on the session's
 * container.
 */
#include "app/ekranlar/muhasebe/ana/muhasebe_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/muhasebe/ana/muhasebe_baslik.h"
#include "app/ekranlar/muhasebe/muhasebe_saglayicilar.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_kisalan_etiket.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QLabel *kucuk(const QString &metin, QRgb renk, bool kalin = false) {
    auto *l = new QLabel(metin);
    // Some texts come from data, such as a declaration's title or an error message, so they are
    // shown literally and never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color:%1;font-size:12px;%2")
                         .arg(Tema::stilRengi(renk), kalin ? QStringLiteral("font-weight:600;") : QString()));
    return l;
}

QWidget *ilerleme() {
    auto *b = dpxMesgulCizgisi(2);
    return b;
}

// A summary card's frame: the header with "Aç →" when given, the body under it.
DpxKart *ozetKabugu(Ikon ikon, QRgb renk, const QString &baslik, QWidget *govde, std::function<void()> ac) {
    // Stays null when ac is empty, which leaves the header without a link; kapaliOzet relies on
    // this by passing {}.
    QWidget *sondaki = nullptr;
    if (ac) {
        auto *b = new DpxBaglanti(QStringLiteral("Aç →"), std::move(ac));
        b->setObjectName(QStringLiteral("mhOzetAc"));
        sondaki = b;
    }
    auto *kart = new DpxKart(new DpxKartBasligi(ikon, QColor::fromRgba(renk), baslik, {}, sondaki), govde);
    return kart;
}

DpxKart *kapaliOzet(const QString &metin) {
    // The text within the same margins as the other cards' bodies, not against the card's edge.
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, -1, {16, 8, 16, 14});
    d->addWidget(kucuk(metin, Tema::Palet::gri500));
    auto *k = ozetKabugu(Ikon{0xf023}, Tema::Palet::gri400, QStringLiteral("Özet"), govde, {});
    // When both rights are missing, two cards on the page carry this same object name.
    k->setObjectName(QStringLiteral("mhKapaliOzet"));
    return k;
}

// Rebuilds its body whenever the watched query changes.
template <class A, class T>
QWidget *izleyenGovde(SaglayiciAilesi<A, T> &aile, const A &anahtar,
                      std::function<QWidget *(const T &)> kur) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, -1, {16, 8, 16, 14});
    // The watch is shared with guncelle, and the connection below keeps a copy of that lambda. It
    // therefore lasts as long as w: when w is destroyed, Qt drops the connection and the watch is
    // released with it.
    auto izleme = std::make_shared<typename SaglayiciAilesi<A, T>::Izleme>(aile.izle(anahtar));
    const auto guncelle = [w, d, izleme, kur] {
        // takeAt hands over the layout item but not its widget, so the two are freed separately.
        // The widget goes through deleteLater because this can run from a signal while events for
        // the old body are still pending.
        while (QLayoutItem *o = d->takeAt(0)) {
            if (o->widget())
                o->widget()->deleteLater();
            delete o;
        }
        // The value is tested first, so figures stay on show even if the state also carries an
        // error. The error text needs a state without a value, and the busy line one with neither.
        const SaglayiciDurumu<T> &s = izleme->durum();
        if (s.deger)
            d->addWidget(kur(*s.deger));
        else if (s.hata)
            d->addWidget(kucuk(mhOzetHatasi(s.hata), Tema::Palet::gri500));
        else
            d->addWidget(ilerleme());
    };
    QObject::connect(&izleme->sinyal(), &SaglayiciSinyali::degisti, w, guncelle);
    // The signal tells of later changes only, so the first body is drawn by hand; without this
    // call the card would start empty.
    guncelle();
    return w;
}

QWidget *kdvOzeti(Kapsayici &oturum) {
    // The date is read once, so the watched query, the card's title and the link all name the same
    // month. The route takes plain numbers: March gives "ay=3", not "ay=03".
    const QDate bugun = rpBugun();
    const RpKdvSecimi secim{bugun.year(), bugun.month()};
    Kapsayici *k = &oturum;
    const QString rota = QStringLiteral("/raporlar/kdv?yil=%1&ay=%2").arg(bugun.year()).arg(bugun.month());
    QWidget *govde =
        izleyenGovde<RpKdvSecimi, RpKdv>(rpKdvProvider(oturum), secim, [](const RpKdv &r) -> QWidget * {
            auto *w = new QWidget;
            auto *d = dpxDikeyDuzen(w);
            d->addWidget(rpHesapSatiri(QStringLiteral("Hesaplanan"), crPara(r.ozet.hesaplanan)));
            d->addWidget(rpHesapSatiri(QStringLiteral("İndirilecek"), crPara(r.ozet.indirilecek)));
            // One closing row is shown, never both: the amount to pay, or else the amount carried
            // into the next period, even when that is zero.
            if (r.ozet.odenecekVar())
                d->addWidget(rpHesapSatiri(QStringLiteral("Ödenecek KDV"), crPara(r.ozet.sonAyOdenecek),
                                           QColor::fromRgba(Tema::Palet::mavi600), {}, true, true));
            else
                d->addWidget(rpHesapSatiri(QStringLiteral("Sonraki döneme devreden"),
                                           crPara(r.ozet.devredenCikis),
                                           QColor::fromRgba(Tema::Palet::amber600), {}, true, true));
            if (r.acilisUyarisi())
                d->addWidget(
                    kucuk(QStringLiteral("Açılış devreden KDV tanımlı değil — sonuç eksik olabilir."),
                          Tema::Palet::amber800));
            return w;
        });
    auto *kart =
        ozetKabugu(Ikon{0xf543}, Tema::Palet::yesil600, QStringLiteral("Bu Ay KDV · ") + secim.etiket(),
                   govde, [k, rota] { tklBaglantiAc(*k, rota); });
    kart->setObjectName(QStringLiteral("mhKdvOzeti"));
    return kart;
}

QWidget *beyannameOzeti(Kapsayici &oturum) {
    Kapsayici *k = &oturum;
    QWidget *govde = izleyenGovde<bool, MhBeyannameListesi>(
        mhBeyannameProvider(oturum), false, [](const MhBeyannameListesi &l) -> QWidget * {
            auto *w = new QWidget;
            auto *d = dpxDikeyDuzen(w);
            const MhBeyannameOzet &o = l.ozet;
            d->addWidget(rpHesapSatiri(QStringLiteral("Bekleyen"), rpAdet(o.bekleyen)));
            // Red and bold need a count above zero; at 0 an invalid QColor is passed, so the row
            // gets no warning look.
            d->addWidget(rpHesapSatiri(QStringLiteral("Geciken"), rpAdet(o.geciken),
                                       o.geciken > 0 ? QColor::fromRgba(Tema::Palet::kirmizi600) : QColor(),
                                       {}, false, o.geciken > 0));
            d->addWidget(rpHesapSatiri(QStringLiteral("Bu ay son ödeme"), rpAdet(o.buAy)));
            // Finds the earliest due date among declarations neither paid ("odendi") nor cancelled
            // ("iptal"). With a paid one due on the 10th and open ones on the 20th and 15th, the
            // 15th is chosen. Overdue ones still count, so the nearest may lie in the past. On
            // equal dates the strict comparison keeps the first in the list. The pointer aims into
            // l and is used only within this call.
            const MhBeyanname *yakin = nullptr;
            for (const MhBeyanname &b : l.beyannameler)
                if (b.durum != u"odendi" && b.durum != u"iptal" &&
                    (!yakin || b.sonOdemeTarihi < yakin->sonOdemeTarihi))
                    yakin = &b;
            if (yakin) {
                auto *satir = kucuk(
                    QStringLiteral("En yakın: %1 · %2").arg(yakin->baslik, crTarih(yakin->sonOdemeTarihi)),
                    yakin->geciktiMi() ? Tema::Palet::kirmizi600 : Tema::Palet::gri500, true);
                satir->setWordWrap(false);
                // One line that never widens the card: a long title is cut at its edge.
                satir->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                // The tooltip holds the whole line, since the label may be cut at the card's edge.
                satir->setToolTip(satir->text());
                satir->setObjectName(QStringLiteral("mhEnYakin"));
                d->addWidget(satir);
            }
            return w;
        });
    auto *kart = ozetKabugu(Ikon{0xf570}, Tema::Palet::amber600, QStringLiteral("Beyannameler"), govde,
                            [k] { tklBaglantiAc(*k, QStringLiteral("/muhasebe/beyannameler")); });
    kart->setObjectName(QStringLiteral("mhBeyannameOzeti"));
    return kart;
}

// One row of the shortcut table in kur(). The texts stay literal pointers until a tile is made;
// title and description are then read as UTF-8, but the route as Latin-1, so it should stay ASCII.
struct KisayolTanimi {
    char32_t ikon;
    const char *baslik;
    const char *aciklama;
    const char *rota;
    DpxRenk::Ton ton;
};

} // namespace

// Reduces any failure to an RpHata and picks the text to show. ucYok() is asked before the code,
// so an error that meets both tests reads as a feature not yet active rather than a missing right.
// Everything else shows its own message.
QString mhOzetHatasi(const std::exception_ptr &hata) {
    const RpHata e = RpHata::den(hata);
    if (e.ucYok())
        return QStringLiteral("Bu özellik sunucuda henüz etkin değil.");
    if (e.kod() == 403)
        return QStringLiteral("Yetkiniz yok.");
    return e.message();
}

// The tile keeps a reference to oturum for later clicks, so the container must outlive it. The
// child widgets belong to the tile through its layout and are deleted with it.
MhKisayol::MhKisayol(Kapsayici &oturum, Ikon ikon, QString baslik, QString aciklama, QString rota,
                     DpxRenk renk, QWidget *ust)
    : QWidget(ust), oturum_(oturum), baslik_(std::move(baslik)), rota_(std::move(rota)), renk_(renk) {
    setObjectName(QStringLiteral("mhKisayol"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    auto *d = dpxYatayDuzen(this, 12, {14, 12, 14, 12});
    auto *kare = new QWidget;
    kare->setFixedSize(36, 36);
    kare->setAttribute(Qt::WA_StyledBackground);
    kare->setStyleSheet(QStringLiteral("background:%1;border-radius:9px;").arg(renk_.acik().name()));
    auto *kd = dpxYatayDuzen(kare);
    kd->addWidget(new IkonEtiketi(ikon, 16, renk_.koyu()), 0, Qt::AlignCenter);
    d->addWidget(kare);
    auto *metin = new QVBoxLayout;
    metin->setSpacing(2);
    // The grid decides the tile's width; a long text ends in "…" at the tile's edge.
    baslikEtiketi_ = new DpxKisalanEtiket(baslik_);
    baslikEtiketi_->setObjectName(QStringLiteral("mhKisalan"));
    auto *alt = new DpxKisalanEtiket(aciklama);
    alt->setObjectName(QStringLiteral("mhKisalan"));
    alt->setStyleSheet(QStringLiteral("color:%1;font-size:12px").arg(Tema::stilRengi(Tema::Palet::gri500)));
    metin->addWidget(baslikEtiketi_);
    metin->addWidget(alt);
    d->addLayout(metin, 1);
    ok_ = new IkonEtiketi(Ikon{0xf054}, 11, QColor::fromRgba(Tema::Palet::gri400));
    d->addWidget(ok_);
    // Runs last because it styles baslikEtiketi_, which must exist by then.
    renkleriAyarla();
}

// Applies the hover state in both places that show it: the title's style sheet here, and the
// border through update(), as paintEvent reads _ustunde itself. Callers set the flag first.
void MhKisayol::renkleriAyarla() {
    baslikEtiketi_->setStyleSheet(
        QStringLiteral("font-weight:600;color:%1")
            .arg(Tema::stilRengi(_ustunde ? Tema::Palet::mavi600 : Tema::Palet::gri800)));
    update();
}

void MhKisayol::ac() {
    tklBaglantiAc(oturum_, rota_);
}

void MhKisayol::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(_ustunde ? Tema::Palet::mavi200 : Tema::kartKenari), 1));
    p.setBrush(QColor::fromRgba(Tema::yuzey));
    // The 1-pixel pen is centred on the outline, so the half-pixel inset keeps the whole stroke
    // inside the widget: on a tile 200 wide the outline runs from 0.5 to 199.5 and the stroke
    // covers 0 to 200.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

void MhKisayol::enterEvent(QEnterEvent *) {
    _ustunde = true;
    renkleriAyarla();
}

void MhKisayol::leaveEvent(QEvent *) {
    _ustunde = false;
    renkleriAyarla();
}

// The pressed widget also receives a release that happens outside it, so the position is checked:
// pressing the tile, dragging off and letting go opens nothing.
void MhKisayol::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        ac();
}

MuhasebeEkrani::MuhasebeEkrani(Kapsayici &oturum, QWidget *ust) : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("muhasebeEkrani"));
    // The F5 shortcut below needs focus on the screen or one of its children, so the screen itself
    // must be able to take it.
    setFocusPolicy(Qt::StrongFocus);
    auto *dizi = dpxDikeyDuzen(this);
    auto *kaydirma = dpxDikeyKaydirma();
    sayfa_ = new QWidget;
    kaydirma->setWidget(sayfa_);
    dizi->addWidget(kaydirma, 1);
    Kapsayici *k = &oturum_;
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // Limits F5 to this screen's own widgets, so it does not clash with an F5 shortcut elsewhere
    // in the window.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [k] { rpTazele(*k); });
    // Needs sayfa_, which is set above.
    kur();
}

// Meant to run once, from the constructor: it installs the layout of sayfa_, and a widget holds
// only one. Rights are read here too, so a later change to them shows only on a newly built
// screen.
void MuhasebeEkrani::kur() {
    // The header scrolls with the page, within the page's margins, as every module's does.
    auto *d = dpxDikeyDuzen(sayfa_, 12, {18, 18, 18, 18});
    d->addWidget(new MuhasebeBaslik(oturum_, QStringLiteral("ozet"),
                                    QStringLiteral("Beyannameler, vergi devirleri ve finans raporları")));
    const RpYetki y = rpYetki(oturum_);
    // A missing right shows the closed card and asks nothing.
    QWidget *kdv =
        y.raporGor ? kdvOzeti(oturum_) : kapaliOzet(QStringLiteral("KDV özeti için rapor yetkisi gerekir."));
    QWidget *bey = y.muhasebeGor
                       ? beyannameOzeti(oturum_)
                       : kapaliOzet(QStringLiteral("Beyanname özeti için muhasebe yetkisi gerekir."));
    // A closed card takes the place of its summary, so the grid holds two cards whatever the
    // rights are.
    d->addWidget(new RpIzgara({kdv, bey}, 300, 2));
    using T = DpxRenk;
    // Groups and tiles appear in the order written here. The routes for declarations, opening
    // balances, the calendar and the reports home also stand in MuhasebeBaslik::sekmeler(), so a
    // changed route must be changed in both.
    const std::pair<const char *, QList<KisayolTanimi>> gruplar[] = {
        {"Nakit & Hesaplar",
         {{0xf19c, "Kasa & Banka", "Hesaplar, hareketler, virman", "/kasa-banka", T::mavi},
          {0xf555, "Masraflar", "Gider fişleri ve ödemeleri", "/masraflar", T::kirmizi},
          {0xf53d, "Çek & Senet", "Portföy, tahsil, ciro", "/cek-senet", T::mor}}},
        {"Vergi & Beyanname",
         {{0xf570, "Beyannameler", "Tahakkuklar, son ödeme, dosyalar", "/muhasebe/beyannameler", T::amber},
          {0xf1da, "Vergi Açılış / Devir", "Devreden KDV, geçmiş yıl zararı",
           "/muhasebe/vergiler/acilis-devir", T::camgobegi},
          {0xf073, "Muhasebe Takvimi", "Ödeme ve beyan tarihleri", "/takvim?event_type=payment", T::yesil}}},
        {"Raporlar",
         {{0xf200, "Genel Bakış", "Faturalı gelir ve sipariş cirosu", "/raporlar", T::mavi},
          {0xf543, "KDV Raporu", "Hesaplanan, indirilecek, devreden", "/raporlar/kdv", T::yesil},
          {0xf1ec, "Vergi Tahmini", "Çeyreklik geçici vergi", "/raporlar/vergi", T::mor},
          {0xf201, "Finans Raporu", "Gelir, gider, kâr", "/raporlar/finans", T::camgobegi},
          {0xf0d6, "Nakit Akışı", "Giriş, çıkış ve tahmin", "/raporlar/nakit-akis", T::amber},
          {0xf017, "Vade Analizi", "Alacak ve borç yaşlandırma", "/raporlar/vade-analizi", T::kirmizi},
          {0xf07a, "Pazaryeri Giderleri", "Komisyon, kargo, hizmet bedeli", "/raporlar/pazaryeri-giderleri",
           T::gri}}}};
    for (const auto &[grup, kisayollar] : gruplar) {
        d->addWidget(kucuk(QString::fromUtf8(grup).toUpper(), Tema::Palet::gri500, true));
        QList<QWidget *> l;
        for (const KisayolTanimi &t : kisayollar)
            l << new MhKisayol(oturum_, Ikon{t.ikon}, QString::fromUtf8(t.baslik),
                               QString::fromUtf8(t.aciklama), QString::fromLatin1(t.rota), DpxRenk(t.ton));
        d->addWidget(new RpIzgara(l, 240, 3));
    }
    // Takes up the spare height on a tall window, so the rows stay together at the top instead of
    // spreading apart.
    d->addStretch(1);
}

} // namespace tarvix
