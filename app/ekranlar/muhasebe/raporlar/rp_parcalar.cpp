/*
 * Supplies the building blocks the report tabs are put together from: coloured bands, tiles, a
 * grid and a two-panel row that adapt to their width, cards, the toolbar with its period chips,
 * and the CSV button. Most are plain functions that return a new widget without a parent, which
 * the caller's layout then takes over. List builders hide themselves when empty, so callers add
 * them without checking. The period bar and the CSV button start coroutines and hold themselves
 * through guarded pointers, because the widget can be gone when a dialog or download ends. Nearly
 * all text goes through rpYazi, which shows it as plain text.
 */
#include "app/core/tema.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_csv.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_tarih_araligi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// Background, border and text colour of one band tone; all three come from the same colour family.
struct BantRengi {
    QRgb arka, kenar, yazi;
};

// "uyari" is amber and "hata" red; everything else, "bilgi" and an empty tone included, falls
// through to blue, so a new tone from the server still gives a readable band.
BantRengi bantRengi(const QString &ton) {
    if (ton == u"uyari")
        return {Tema::Palet::amber50, Tema::Palet::amber200, Tema::Palet::amber800};
    if (ton == u"hata")
        return {Tema::Palet::kirmizi50, Tema::Palet::kirmizi200, Tema::Palet::kirmizi700};
    return {Tema::Palet::mavi50, Tema::Palet::mavi200, Tema::Palet::mavi800};
}

} // namespace

// ayar_ is a member initialised by move, so from here on the settings must be read from ayar_ and
// not from the emptied parameter.
RpBant::RpBant(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("rpBant"));
    // A QWidget subclass does not paint a style sheet background without this attribute. The
    // #rpBant selector keeps the border off the labels and the button inside.
    setAttribute(Qt::WA_StyledBackground);
    const BantRengi r = bantRengi(ayar_.ton);
    setStyleSheet(QStringLiteral("#rpBant{background:%1;border:1px solid %2;border-radius:10px;}")
                      .arg(QColor::fromRgba(r.arka).name(), QColor::fromRgba(r.kenar).name()));
    auto *d = dpxYatayDuzen(this, 8, {12, 9, 12, 9});
    // An icon set by the caller wins. Otherwise "bilgi" has its own and the other tones share the
    // second, so "hata" differs from "uyari" by colour only.
    const Ikon simge = !ayar_.simge.bos() ? ayar_.simge : ayar_.ton == u"bilgi" ? Ikon{0xf05a} : Ikon{0xf071};
    d->addWidget(new IkonEtiketi(simge, 13, QColor::fromRgba(r.yazi)), 0, Qt::AlignTop);
    QLabel *metin = rpYazi(ayar_.metin, 12, QFont::Normal, r.yazi);
    metin->setWordWrap(true);
    metin->setToolTip(ayar_.ipucu);
    d->addWidget(metin, 1);
    // The link needs both a label and an action; with just one of them, no button is made.
    if (!ayar_.baglanti.isEmpty() && ayar_.baglantiAc) {
        auto *link =
            new DpxDugme({.etiket = ayar_.baglanti, .eylem = ayar_.baglantiAc, .ic = {10, 4, 10, 4}});
        link->setObjectName(QStringLiteral("rpBantBaglanti"));
        d->addWidget(link, 0, Qt::AlignVCenter);
    }
}

// Shows one band per warning, with the warning's own type as the tone. gizle may be empty; if set,
// it returns true for warnings the caller does not want here, for example because they appear
// elsewhere on the page.
QWidget *rpUyariListesi(const QList<RpUyari> &uyarilar, std::function<bool(const RpUyari &)> gizle) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 8);
    for (const RpUyari &u : uyarilar) {
        if (gizle && gizle(u))
            continue;
        d->addWidget(new RpBant({.ton = u.tur, .metin = u.metin}));
    }
    // Judged by what was really added, so a list whose warnings were all filtered out is hidden as
    // well. Layouts skip hidden widgets, and the result is never null.
    if (d->count() == 0)
        w->hide();
    return w;
}

QWidget *rpKpi(Ikon simge, DpxRenk ton, const QString &baslik, const QString &deger, const QString &not_,
               const QString &ipucu, std::optional<QColor> degerRengi) {
    auto *k = new DpxKpi({.simge = simge,
                          .ton = ton,
                          .baslik = baslik,
                          .deger = deger,
                          .degerRengi = degerRengi,
                          .not_ = not_});
    k->setToolTip(ipucu);
    return k;
}

RpIzgara::RpIzgara(QList<QWidget *> ogeler, int enAzGenislik, int enCokSutun, QWidget *ust)
    : QWidget(ust), ogeler_(std::move(ogeler)), enAz_(enAzGenislik), enCok_(enCokSutun) {
    izgara_ = new QGridLayout(this);
    izgara_->setContentsMargins(0, 0, 0, 0);
    izgara_->setSpacing(kAra);
    // The grid becomes the parent of the tiles at once, so it owns them before any of them is
    // placed.
    for (QWidget *o : std::as_const(ogeler_))
        o->setParent(this);
    // The first guess from the width at construction; resizeEvent corrects it once the real width
    // is known.
    diz(sutunSayisi(width() > 0 ? width() : 1100, enAz_, enCok_, int(ogeler_.size())));
}

// Counts how many columns fit. n columns need n widths and n-1 gaps, so adding one gap to both
// sides gives (width + gap) / (minimum + gap). If kAra were 10, a width of 1100 with a minimum of
// 165 would give 1110 / 175 = 6; with a limit of 6 and 5 tiles the result is 5.
int RpIzgara::sutunSayisi(int genislik, int enAzGenislik, int enCokSutun, int adet) {
    // Without this return std::clamp would get an upper bound below its lower one, which is
    // undefined. Returning 1 also keeps diz from dividing by zero.
    if (adet <= 0)
        return 1;
    const int sigan = std::max(1, (genislik + kAra) / std::max(1, enAzGenislik + kAra));
    return std::clamp(std::min(sigan, enCokSutun), 1, adet);
}

// Puts the tiles into the given number of columns. It leaves early if the number is unchanged, so
// dragging a window edge rearranges the tiles only when a column is gained or lost.
void RpIzgara::diz(int sutun) {
    if (sutun == sutun_)
        return;
    sutun_ = sutun;
    for (QWidget *o : std::as_const(ogeler_))
        izgara_->removeWidget(o);
    // Columns in use share the width equally. The rest are set back to 0, or a column left over
    // from a wider arrangement would go on claiming space. The loop covers eight columns, so the
    // callers' column limit should stay within that.
    for (int i = 0; i < 8; ++i)
        izgara_->setColumnStretch(i, i < sutun ? 1 : 0);
    // Fills row by row: with 4 columns, tile 5 goes to row 1, column 1, counted from zero.
    for (int i = 0; i < ogeler_.size(); ++i)
        izgara_->addWidget(ogeler_.at(i), i / sutun, i % sutun, Qt::AlignTop);
}

void RpIzgara::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    diz(sutunSayisi(olay->size().width(), enAz_, enCok_, int(ogeler_.size())));
}

// Starts side by side, with the widths shared by the flex values: 3 and 2 give the left panel
// three fifths. The stacked form is only entered from resizeEvent.
RpIkiPanel::RpIkiPanel(QWidget *sol, QWidget *sag, int solFlex, int sagFlex, int esik, QWidget *ust)
    : QWidget(ust), sol_(sol), sag_(sag), solFlex_(solFlex), sagFlex_(sagFlex), esik_(esik) {
    dizi_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    dizi_->setContentsMargins(0, 0, 0, 0);
    dizi_->setSpacing(12);
    dizi_->addWidget(sol_, solFlex_, Qt::AlignTop);
    dizi_->addWidget(sag_, sagFlex_, Qt::AlignTop);
}

void RpIkiPanel::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // Below the threshold the panels are stacked; a width equal to it still counts as wide enough.
    const bool alt = olay->size().width() < esik_;
    const auto yon = alt ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (dizi_->direction() != yon) {
        dizi_->setDirection(yon);
        // In the stacked form the factors would divide the height and not the width, so they go to
        // 0 and each panel keeps its natural height. They come back with the horizontal form.
        dizi_->setStretchFactor(sol_, alt ? 0 : solFlex_);
        dizi_->setStretchFactor(sag_, alt ? 0 : sagFlex_);
    }
}

DpxKart *rpKart(Ikon simge, const QString &baslik, const QString &altBaslik, QWidget *govde,
                QWidget *sondaki) {
    auto *b = new DpxKartBasligi(simge, QColor::fromRgba(Tema::Palet::civit500), baslik, altBaslik, sondaki);
    // The body gets a wrapper that carries the card's padding, so bodies need no margins of their
    // own and the header keeps its own spacing.
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, -1, {16, 8, 16, 14});
    d->addWidget(govde);
    return new DpxKart(b, g);
}

QWidget *rpAracCubugu(QList<QWidget *> sol, QList<QWidget *> sag) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpAracCubugu"));
    auto *d = dpxYatayDuzen(w, 8);
    // The left group takes all spare width and wraps onto new lines when it runs short, while the
    // right group keeps its size and stays at the top edge.
    auto *solKap = new QWidget;
    auto *sarma = new SarmaliDuzen(6, 6, false, solKap);
    for (QWidget *x : sol)
        sarma->addWidget(x);
    d->addWidget(solKap, 1);
    for (QWidget *x : sag)
        d->addWidget(x, 0, Qt::AlignTop);
    return w;
}

// One chip per preset plus one for a free range. Chips take their selected state from secim once
// and do not change it on a click; a choice is only reported through degisince, which is called
// without a check and so must hold a function.
RpDonemCubugu::RpDonemCubugu(RpDonemSecimi secim, std::function<void(const RpDonemSecimi &)> degisince,
                             QWidget *ust)
    : QWidget(ust), secim_(secim) {
    auto *sarma = new SarmaliDuzen(6, 6, false, this);
    for (const RpHazir h : {RpHazir::buAy, RpHazir::yilBasi, RpHazir::buYil, RpHazir::son90}) {
        auto *c = new FinCip({.etiket = rpHazirEtiketi(h), .secili = secim.tur == h, .dokun = [degisince, h] {
                                  degisince(RpDonemSecimi::hazir(h));
                              }});
        c->setObjectName(QStringLiteral("rpCip"));
        sarma->addWidget(c);
    }
    // While a free range is active, its chip shows the range itself; otherwise it shows the
    // general name.
    const QString ozel = secim.tur == RpHazir::ozel ? secim.etiket() : rpHazirEtiketi(RpHazir::ozel);
    QPointer<RpDonemCubugu> ben = this;
    auto *c =
        new FinCip({.etiket = ozel, .secili = secim.tur == RpHazir::ozel, .dokun = [ben, secim, degisince] {
                        if (!ben)
                            return;
                        const QDate bugun = rpBugun();
                        // The coroutine gets its values as parameters and captures nothing.
                        // Parameters are copied into the coroutine's frame, while captures would
                        // live in this temporary lambda and be gone after the first suspension.
                        [](QPointer<RpDonemCubugu> b, RpDonemSecimi s, QDate bugun,
                           std::function<void(const RpDonemSecimi &)> geri) -> QCoro::Task<> {
                            QWidget *pencere = b ? b->window() : nullptr;
                            const QString baslik = QStringLiteral("Rapor dönemi");
                            // The picker reaches from 2000 to the end of next year, so with today
                            // in 2025 the last day is 31 December 2026.
                            const QDate ilk(2000, 1, 1), son(bugun.year() + 1, 12, 31);
                            const auto secilen =
                                co_await dpxTarihAraligiSor(pencere, baslik, ilk, son, s.baslangic, s.bitis);
                            // The bar may have been destroyed while the dialog was open, and no
                            // range comes back if none was chosen; in both cases the period stays
                            // as it is.
                            if (b && secilen)
                                geri(RpDonemSecimi::ozel(secilen->first, secilen->second));
                        }(ben, secim, bugun, degisince);
                    }});
    c->setObjectName(QStringLiteral("rpCipOzel"));
    sarma->addWidget(c);
}

// Reads the chips back as text, the selected one with a star in front, so the state of the bar can
// be checked without its drawing.
QStringList RpDonemCubugu::cipler() const {
    QStringList l;
    for (const FinCip *c : findChildren<FinCip *>())
        l << (c->ayar().secili ? QStringLiteral("*") : QString()) + c->ayar().etiket;
    return l;
}

QWidget *rpAdimlayici(const QString &metin, std::function<void()> onceki, std::function<void()> sonraki,
                      bool oncekiAcik, bool sonrakiAcik, const QString &oncekiIpucu,
                      const QString &sonrakiIpucu, int enAzGenislik) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpAdimlayici"));
    auto *d = dpxYatayDuzen(w, 4);
    auto *geri = new DpxDugme(
        {.simge = Ikon{0xf053}, .eylem = std::move(onceki), .ipucu = oncekiIpucu, .ic = {9, 6, 9, 6}});
    geri->setObjectName(QStringLiteral("rpOnceki"));
    geri->setEnabled(oncekiAcik);
    auto *ileri = new DpxDugme(
        {.simge = Ikon{0xf054}, .eylem = std::move(sonraki), .ipucu = sonrakiIpucu, .ic = {9, 6, 9, 6}});
    ileri->setObjectName(QStringLiteral("rpSonraki"));
    ileri->setEnabled(sonrakiAcik);
    QLabel *etiket = rpYazi(metin, 12.8, QFont::DemiBold, Tema::Palet::gri900);
    etiket->setObjectName(QStringLiteral("rpAdimMetni"));
    etiket->setAlignment(Qt::AlignCenter);
    // A minimum width keeps the forward button in place while the text between the buttons gets
    // longer or shorter from step to step.
    etiket->setMinimumWidth(enAzGenislik);
    d->addWidget(geri);
    d->addWidget(etiket);
    d->addWidget(ileri);
    return w;
}

// One line of a calculation: label with an optional note on the left, amount on the right. It has
// either a thicker line above or a thin one below, never both, and the name selector keeps that
// line off the labels.
QWidget *rpHesapSatiri(const QString &etiket, const QString &deger, QColor renk, const QString &not_,
                       bool ustCizgi, bool kalin) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpHesapSatiri"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(ustCizgi ? QStringLiteral("#rpHesapSatiri{border-top:2px solid %1;}")
                                    .arg(Tema::stilRengi(Tema::Palet::gri200))
                              : QStringLiteral("#rpHesapSatiri{border-bottom:1px solid %1;}")
                                    .arg(Tema::stilRengi(Tema::tabloSatirCizgisi)));
    auto *d = dpxYatayDuzen(w, -1, {0, 7, 0, 7});
    auto *sol = new QVBoxLayout;
    sol->setSpacing(1);
    sol->addWidget(rpYazi(etiket, 12.5, kalin ? QFont::Bold : QFont::Medium, Tema::Palet::gri700));
    if (!not_.isEmpty())
        sol->addWidget(rpYazi(not_, 10.8, QFont::Normal, Tema::Palet::gri400));
    d->addLayout(sol, 1);
    QLabel *sag = rpYazi(deger, 13, kalin ? QFont::ExtraBold : QFont::Bold, renk.rgba());
    sag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->addWidget(sag);
    return w;
}

// Both pointers may be null: no period means no notes of its own, and no scope record means no
// final band. The period's notes come before the extra ones.
QWidget *rpRaporNotlari(const RpDonemYanki *donem, const RpKapsamDisi *kapsamDisi,
                        const QStringList &ekNotlar) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 8);
    QStringList notlar = donem ? donem->notlar : QStringList();
    notlar += ekNotlar;
    for (const QString &n : std::as_const(notlar))
        d->addWidget(new RpBant({.metin = n}));
    if (kapsamDisi && !kapsamDisi->bos()) {
        // The band shows the summary sentence; the breakdown, one line per kind with count and
        // amount, goes into its tooltip.
        QStringList satirlar;
        for (const RpKapsamDisi::Kalem &k : kapsamDisi->kalemler)
            satirlar << rpKapsamTuruEtiketi(k.tur) + QStringLiteral(": ") + rpAdet(k.adet) +
                            QStringLiteral(" fatura · ") + rpTl(k.tutar);
        d->addWidget(
            new RpBant({.metin = kapsamDisi->metin(), .ipucu = satirlar.join(u'\n'), .simge = Ikon{0xf0b0}}));
    }
    if (d->count() == 0)
        w->hide();
    return w;
}

RpCsvDugmesi::RpCsvDugmesi(Kapsayici &oturum, QString rapor, std::function<Json()> sorgu, QWidget *ust)
    : QWidget(ust), oturum_(oturum), rapor_(std::move(rapor)), sorgu_(std::move(sorgu)) {
    auto *d = dpxYatayDuzen(this);
    dugme_ = new DpxDugme({.etiket = QStringLiteral("CSV"),
                           .simge = Ikon{0xf15c},
                           .eylem = [this] { calistir(); },
                           .ipucu = QStringLiteral("Raporu CSV olarak kaydet (sunucuda üretilir)")});
    dugme_->setObjectName(QStringLiteral("rpCsv"));
    d->addWidget(dugme_);
}

// Runs one export from click to message. The busy flag is set before the coroutine starts and
// cleared when it ends, so a second click in between does nothing.
void RpCsvDugmesi::calistir() {
    if (mesgul_)
        return;
    mesgul_ = true;
    dugme_->setEnabled(false);
    QPointer<RpCsvDugmesi> ben = this;
    RpCsvOrtam ortam{
        .yolSor = [ben](const QString &ad) { return ben ? dpxCsvYoluSor(ben->window(), ad) : QString(); },
        .bugun =
            [] {
                return rpBugun();
            }};
    // Client, report name and query are passed by value, so the export does not read the button's
    // members while it waits. sorgu_ is called at the click; without one, an empty Json is sent.
    [](QPointer<RpCsvDugmesi> b, RaporIstemci istemci, QString rapor, Json sorgu,
       RpCsvOrtam o) -> QCoro::Task<> {
        // The export also gets a guard on the button, so it has a means of noticing that the
        // button is gone.
        QPointer<QObject> bekci = b.data();
        const RpCsvSonucu s = co_await rpCsvAktar(istemci, rapor, std::move(sorgu), std::move(o), bekci);
        if (!b)
            co_return;
        // Comes before the result is looked at, so the button works again after every outcome, a
        // cancelled export included. Cancelling shows no message, as the user did it.
        b->mesgul_ = false;
        b->dugme_->setEnabled(true);
        switch (s.tur) {
        case RpCsvSonucu::Tur::iptal:
            break;
        case RpCsvSonucu::Tur::kaydedildi:
            dpxBildirim(b, s.baslik, {.alt = s.metin});
            break;
        case RpCsvSonucu::Tur::indirilemedi:
        case RpCsvSonucu::Tur::kaydedilemedi: {
            // Taken right after the check above, with no wait in between. Nothing uses the button
            // once this dialog has closed.
            QWidget *baglam = b.data();
            co_await dpxHata(baglam, s.baslik, s.metin);
        } break;
        }
    }(ben, raporIstemciProvider(oturum_), rapor_, sorgu_ ? sorgu_() : Json(), std::move(ortam));
}

QWidget *rpYetkiKarti(const QString &metin) {
    auto *k = new DpxDurumKarti({.simge = Ikon{0xf023},
                                 .baslik = QStringLiteral("Yetki yok"),
                                 .metin = metin,
                                 .ton = Tema::Palet::gri400,
                                 .cerceve = DpxDurumKarti::Cerceve::kart});
    k->setObjectName(QStringLiteral("rpYetkiKarti"));
    return k;
}

// Shown when the server does not offer a report. With a web path it has a button that opens the
// page there; with an empty one it is just the message.
QWidget *rpUcYokKarti(const QString &webYolu) {
    QList<QWidget *> eylemler;
    if (!webYolu.isEmpty()) {
        auto *ac = new DpxDugme({.etiket = QStringLiteral("Web panelinde aç"),
                                 .simge = Ikon{0xf35d},
                                 .birincil = true,
                                 .eylem = [webYolu] {
                                     siteyiAc(webYolu);
                                 }});
        ac->setObjectName(QStringLiteral("rpWebdeAc"));
        eylemler << ac;
    }
    // Without a web path it stands inside another card (the projection's): no frame of its own.
    auto *k = new DpxDurumKarti(
        {.simge = Ikon{0xf1e6},
         .baslik = QStringLiteral("Sunucu desteklemiyor"),
         .metin = QStringLiteral("Bu özellik sunucuda henüz etkin değil."),
         .ton = Tema::Palet::amber500,
         .eylemler = eylemler,
         .cerceve = webYolu.isEmpty() ? DpxDurumKarti::Cerceve::yok : DpxDurumKarti::Cerceve::kart});
    k->setObjectName(QStringLiteral("rpUcYokKarti"));
    return k;
}

QLabel *rpYazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, Qt::Alignment hiza) {
    auto *l = new QLabel(metin);
    // Names and notes from the data may contain angle brackets or ampersands; plain text shows
    // them as typed, where automatic detection could take them for markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(dpxYazi(boyut, agirlik));
    // name() gives #rrggbb without the alpha part, so a translucent colour would come out solid
    // here.
    l->setStyleSheet(QStringLiteral("color:%1;").arg(QColor::fromRgba(renk).name()));
    l->setAlignment(hiza | Qt::AlignVCenter);
    return l;
}

// Lets a wide table scroll sideways inside a narrow page, while vertical scrolling is left to the
// page. The scroll area takes ownership of the table.
QWidget *rpYanKaydirma(QWidget *tablo) {
    auto *kaydirma = dpxKaydirmaAlani();
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    kaydirma->viewport()->setAutoFillBackground(false);
    tablo->setAutoFillBackground(false);
    kaydirma->setWidget(tablo);
    // The height comes from the table's size hint at this moment, so its rows must be set before
    // the call. With the vertical bar off, a lower height would hide the last rows.
    kaydirma->setMinimumHeight(tablo->sizeHint().height() + 18);
    return kaydirma;
}

} // namespace tarvix
