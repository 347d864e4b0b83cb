/*
 * Shares out the top bar's width and places its pieces. A layout pass enters at setGeometry, which
 * has istek gather what the pieces ask for, hands that to ustCubukPayi for the arithmetic, and
 * places the widgets from both edges by the result kept in pay_. The arithmetic touches no widget
 * and depends on its argument alone. Gathering and placing both take their pieces from roldekiler,
 * so an index in the sag list means the same widget in both.
 */
#include "app/kabuk/ust_cubuk_duzeni.h"

#include "app/kabuk/ust_cubuk_rozetleri.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace tarvix {

UstCubukPayi ustCubukPayi(const UstCubukIstegi &istek) {
    using D = UstCubukDuzeni;
    // Menu button, title, search field and the pieces at the right, with a gap between each two.
    const int sabit = istek.sol + std::accumulate(istek.sag.begin(), istek.sag.end(), 0) +
                      istek.aralik * int(2 + istek.sag.size());
    UstCubukPayi pay{};
    // Reads pay.baslik as it stands at the call, so after a change to the title's slot it must be
    // called again. The badge brings its own gap here, which is why sabit leaves that gap out.
    const auto kalan = [&](int hucre) {
        const int kur = hucre > 0 ? istek.kurlar.at(hucre - 1) + istek.aralik : 0;
        return istek.genislik - sabit - pay.baslik - kur;
    };
    // The title's own width on one line, never below the narrowest slot.
    const int baslik = std::clamp(istek.baslik, D::kBaslikEnAz, D::kBaslikEnFazla);
    // A title of 150 keeps the usual slot of 200, one of 250 gets 250, and one of 400 is held at
    // 320.
    pay.baslik = std::max(D::kBaslikYeri, baslik);
    pay.kurHucresi = int(istek.kurlar.size());
    while (pay.kurHucresi > 0 && kalan(pay.kurHucresi) < D::kAramaRahat)
        --pay.kurHucresi;
    int arama = kalan(pay.kurHucresi);
    // No rate cell is left when this holds, hence kalan(0) below. With 150 left, a slot of 200 and
    // a title of 120, the slot gives 30 and the search field is back at 180; a title of 190 gives
    // just 10 and the field stays at 160.
    if (arama < D::kAramaRahat) {
        // Down to the title itself first, then the search field to the start of its hint, and
        // only then is the title cut.
        pay.baslik = std::max(baslik, pay.baslik - (D::kAramaRahat - arama));
        arama = kalan(0);
        if (arama < D::kAramaEnAz) {
            pay.baslik = std::max(D::kBaslikEnAz, pay.baslik - (D::kAramaEnAz - arama));
            arama = kalan(0);
        }
    }
    pay.sag = istek.sag;
    // Still over the title (1100 px with the label badge's words): the short forms, whole.
    for (int i = 0; i < pay.sag.size() && arama < 0; ++i) {
        // A short form wider than the full one counts as the full one, so this step cannot add
        // width. A piece switches whole even for a small shortfall: at -10, going from 90 to 40
        // leaves the search field 40.
        const int enAz =
            i < istek.sagEnAz.size() ? std::min(istek.sagEnAz.at(i), pay.sag.at(i)) : pay.sag.at(i);
        arama += pay.sag.at(i) - enAz;
        pay.sag[i] = enAz;
    }
    if (istek.aramaOdakta && arama < D::kAramaRahat) {
        // The title's slot and the gap after it; a title of no width takes no gap either.
        const int oda = pay.baslik + istek.aralik;
        // With a slot of 96, a gap of 8 and 120 for the search field, 60 of the 104 move over: the
        // field gets 180, the title 36. Starting from 81 the field takes 99, and the 5 left, being
        // no more than the gap, go to it too: 185 and no title.
        const int ver = std::min(oda, D::kAramaRahat - std::max(arama, 0));
        const int kalanOda = oda - ver;
        arama = std::max(arama, 0) + ver + (kalanOda > istek.aralik ? 0 : kalanOda);
        pay.baslik = kalanOda > istek.aralik ? kalanOda - istek.aralik : 0;
    }
    pay.arama = std::clamp(arama, 0, D::kAramaEnFazla);
    return pay;
}

UstCubukDuzeni::UstCubukDuzeni(QWidget *ust) : QLayout(ust) {}

// The layout owns its items but not the widgets in them, which belong to their parent widget.
UstCubukDuzeni::~UstCubukDuzeni() {
    while (QLayoutItem *oge = takeAt(0))
        delete oge;
}

// The role methods all end here. The item made for the widget is owned by the layout until takeAt
// hands it out.
void UstCubukDuzeni::koy(QWidget *w, Rol rol) {
    addChildWidget(w);
    ogeler_.append({new QWidgetItem(w), rol});
    invalidate();
}

void UstCubukDuzeni::menuKoy(QWidget *w) {
    koy(w, Rol::menu);
}

void UstCubukDuzeni::baslikKoy(QWidget *w) {
    koy(w, Rol::baslik);
}

void UstCubukDuzeni::aramaKoy(QWidget *w) {
    koy(w, Rol::arama);
}

void UstCubukDuzeni::kurKoy(KurRozeti *w) {
    koy(w, Rol::kur);
}

void UstCubukDuzeni::sagaEkle(QWidget *w) {
    koy(w, Rol::sag);
}

void UstCubukDuzeni::addItem(QLayoutItem *oge) {
    // Pieces added without a role stand at the right.
    ogeler_.append({oge, Rol::sag});
    invalidate();
}

QLayoutItem *UstCubukDuzeni::itemAt(int indeks) const {
    return indeks >= 0 && indeks < ogeler_.size() ? ogeler_.at(indeks).oge : nullptr;
}

// The caller owns the item it gets. Null for an index out of range is what ends the destructor's
// loop.
QLayoutItem *UstCubukDuzeni::takeAt(int indeks) {
    if (indeks < 0 || indeks >= ogeler_.size())
        return nullptr;
    QLayoutItem *oge = ogeler_.takeAt(indeks).oge;
    invalidate();
    return oge;
}

int UstCubukDuzeni::count() const {
    return int(ogeler_.size());
}

// A QWidgetItem is empty while its widget is hidden, so a hidden piece takes neither width nor
// gap.
QList<QWidget *> UstCubukDuzeni::roldekiler(Rol rol) const {
    QList<QWidget *> sonuc;
    for (const Oge &o : ogeler_)
        if (o.rol == rol && o.oge->widget() && !o.oge->isEmpty())
            sonuc.append(o.oge->widget());
    return sonuc;
}

UstCubukIstegi UstCubukDuzeni::istek(int genislik) const {
    UstCubukIstegi istek{.genislik = genislik, .aralik = spacing()};
    for (QWidget *w : roldekiler(Rol::menu))
        istek.sol += w->sizeHint().width();
    for (QWidget *w : roldekiler(Rol::baslik))
        istek.baslik = w->sizeHint().width();
    for (QWidget *w : roldekiler(Rol::sag)) {
        const int tam = w->sizeHint().width();
        // Only a piece that says so has a shorter form (kKisaGenislik).
        const int kisa = w->property(kKisaGenislik).toInt();
        istek.sag.append(tam);
        istek.sagEnAz.append(kisa > 0 ? std::min(kisa, tam) : tam);
    }
    // The cast relies on kurKoy being the one way into this role, and it takes nothing but a
    // KurRozeti.
    for (QWidget *w : roldekiler(Rol::kur))
        istek.kurlar += static_cast<KurRozeti *>(w)->genislikler();
    // Focus on a child of the search piece counts too. It is read at the time of the call, so a
    // change of focus shows at the next layout pass.
    const QWidget *odak = QApplication::focusWidget();
    for (QWidget *w : roldekiler(Rol::arama))
        istek.aramaOdakta = istek.aramaOdakta || (odak && (odak == w || w->isAncestorOf(odak)));
    return istek;
}

QSize UstCubukDuzeni::sizeHint() const {
    const QMargins m = contentsMargins();
    // Called for the pieces' widths alone; the room of 0 is not used.
    const UstCubukIstegi i = istek(0);
    int genislik = i.sol + kBaslikYeri + kAramaEnFazla + std::accumulate(i.sag.begin(), i.sag.end(), 0) +
                   spacing() * int(2 + i.sag.size());
    if (!i.kurlar.isEmpty())
        genislik += i.kurlar.last() + spacing();
    int yukseklik = 0;
    for (const Oge &o : ogeler_)
        if (!o.oge->isEmpty())
            yukseklik = std::max(yukseklik, o.oge->sizeHint().height());
    return {genislik + m.left() + m.right(), yukseklik + m.top() + m.bottom()};
}

QSize UstCubukDuzeni::minimumSize() const {
    const QMargins m = contentsMargins();
    const UstCubukIstegi i = istek(0);
    // The search field counts for its gap but no width, and the rates for nothing, as both can
    // shrink away. The pieces at the right count in full.
    const int genislik = i.sol + kBaslikEnAz + std::accumulate(i.sag.begin(), i.sag.end(), 0) +
                         spacing() * int(2 + i.sag.size());
    return {genislik + m.left() + m.right(), sizeHint().height()};
}

void UstCubukDuzeni::setGeometry(const QRect &alan) {
    QLayout::setGeometry(alan);
    const QRect ic = alan.marginsRemoved(contentsMargins());
    pay_ = ustCubukPayi(istek(ic.width()));
    const int aralik = spacing();
    const auto yerlestir = [&ic](QWidget *w, int x, int genislik) {
        const int yukseklik = std::min(w->sizeHint().height(), ic.height());
        w->setGeometry(x, ic.top() + (ic.height() - yukseklik) / 2, genislik, yukseklik);
    };

    int x = ic.left();
    for (QWidget *w : roldekiler(Rol::menu)) {
        yerlestir(w, x, w->sizeHint().width());
        x += w->width() + aralik;
    }
    for (QWidget *w : roldekiler(Rol::baslik))
        yerlestir(w, x, pay_.baslik);
    // A title that gave up its whole slot leaves no gap either, just as ustCubukPayi counted it.
    if (pay_.baslik > 0)
        x += pay_.baslik + aralik;
    for (QWidget *w : roldekiler(Rol::arama))
        yerlestir(w, x, pay_.arama);

    // From the right edge leftwards: the pieces at the right, then the rate badge.
    int sag = ic.right() + 1;
    const QList<QWidget *> sagdakiler = roldekiler(Rol::sag);
    for (int i = int(sagdakiler.size()) - 1; i >= 0; --i) {
        QWidget *const w = sagdakiler.at(i);
        const int genislik = i < pay_.sag.size() ? pay_.sag.at(i) : w->sizeHint().width();
        sag -= genislik;
        yerlestir(w, sag, genislik);
        sag -= aralik;
    }
    // By now sag is one gap left of the pieces at the right, and the badge ends there. Two cells
    // take the second entry of the badge's widths.
    for (QWidget *w : roldekiler(Rol::kur)) {
        const QList<int> genislikler = static_cast<KurRozeti *>(w)->genislikler();
        const int genislik = pay_.kurHucresi > 0 ? genislikler.at(pay_.kurHucresi - 1) : 0;
        yerlestir(w, sag - genislik, genislik);
    }
}

} // namespace tarvix
