/*
 * Draws the orders as a grid with a fixed block on each side and finance cells between them, and
 * turns clicks on it into callbacks. Input arrives through ayarla or satirlarEklendi, is kept in
 * g_, and duzen flattens it into satirlar_, the list of drawn rows that painting, tooltips and
 * clicks index by row number. The cell builders solHucre and sagHucre serve both painting and hit
 * testing, so the rectangles used on the two sides have to agree. Selection, cursor and open order
 * are owned by the caller: a click reports an order number, and the look changes only with the
 * next ayarla. Only the set of expanded groups is changed here.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_web.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/tekrar_musteri.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_sip_finans.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// Width of the checkbox strip at the left edge. Drawing, the header and the click tests share it,
// so changing it moves them together.
constexpr int kKutu = 36;
// Side of the square picture place. The text beside it starts at kKutu + kGorsel + 10 = 100
// pixels, in the rows as in the header.
constexpr int kGorsel = 54;

// The card behind a finance cell: white with a light border, amber when highlighted.
void kartCiz(QPainter &p, const QRectF &a, bool vurgulu) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(vurgulu ? QColor::fromRgba(P::amber200) : QColor::fromRgba(P::gri100), 1));
    p.setBrush(vurgulu ? QColor::fromRgba(P::amber50) : QColor::fromRgba(P::beyaz));
    // The half-pixel inset puts the centre of the 1-pixel pen inside the rectangle, so the border
    // isn't cut at the edges.
    p.drawRoundedRect(a.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.restore();
}

} // namespace

// Scans every line of every order once. The result depends on the whole list, so a page loaded
// later can add a column; duzen therefore asks again on each change.
QList<PzmSiparisListesiWeb::FinansSutunu>
PzmSiparisListesiWeb::finansSutunTurleri(const QList<PzmSiparisSatiri> &siparisler, bool karGor) {
    if (!karGor)
        return {};
    bool finans = false, hizmet = false, diger = false;
    for (const PzmSiparisSatiri &s : siparisler)
        for (const PzmSiparisKalemi &k : s.kalemler)
            if (k.finans) {
                finans = true;
                // Presence counts, not size: a block that carries an amount of 0 still brings its
                // column.
                hizmet = hizmet || k.finans->hizmet.has_value();
                diger = diger || k.finans->digerMasraf.has_value();
            }
    if (!finans)
        return {};
    // Commission, shipping and cost come with any finance block. If one line has a service amount
    // and none has other costs, the list is komisyon, hizmet, kargo, maliyet.
    QList<FinansSutunu> l{FinansSutunu::komisyon};
    if (hizmet)
        l << FinansSutunu::hizmet;
    l << FinansSutunu::kargo << FinansSutunu::maliyet;
    if (diger)
        l << FinansSutunu::diger;
    return l;
}

// Gives one grid column per entry, in the same order. The grid later passes back a column index
// that is looked up in finansTurleri_, so a kind without a case here would shift every column
// after it.
QList<PzmIzgaraSutunu> PzmSiparisListesiWeb::finansSutunlari(const QList<FinansSutunu> &turler) {
    QList<PzmIzgaraSutunu> l;
    for (const FinansSutunu t : turler)
        switch (t) {
        case FinansSutunu::komisyon:
            l << PzmIzgaraSutunu{QStringLiteral("KOMİSYON"), kKomisyonSutunu, false};
            break;
        case FinansSutunu::hizmet:
            l << PzmIzgaraSutunu{QStringLiteral("HİZMET / KESİNTİ"), kFinansSutunu, false};
            break;
        case FinansSutunu::kargo:
            l << PzmIzgaraSutunu{QStringLiteral("KARGO"), kFinansSutunu, false};
            break;
        case FinansSutunu::maliyet:
            l << PzmIzgaraSutunu{QStringLiteral("BİRİM MALİYET"), kFinansSutunu, false};
            break;
        case FinansSutunu::diger:
            l << PzmIzgaraSutunu{QStringLiteral("DİĞER MASRAFLAR"), kFinansSutunu, false};
            break;
        }
    return l;
}

PzmSiparisListesiWeb::PzmSiparisListesiWeb(Geri geri, QWidget *ust)
    : PzmSipIzgara(ust), geri_(std::move(geri)) {
    setObjectName(QStringLiteral("pzm-siparis-listesi-web"));
    ortaIcBoslukAyarla(4, 10);
    // Runs when the grid nears its end. The flag keeps a second request from going out while a
    // page is loading; it changes only through ayarla and satirlarEklendi, so the caller has to
    // report the end of a load, also of a failed one, or no further page is asked for.
    sonaYaklasti = [this] {
        if (!g_.dahaYukleniyor && geri_.onDahaYukle)
            geri_.onDahaYukle();
    };
}

// Rebuilds rows, heights and columns from g_ and acilan_. It has to run after every change to
// either, because satirlar_ holds indexes into g_.siparisler that would otherwise point at the
// wrong order or past the end. satirlar_ and y grow in step, one height per row.
void PzmSiparisListesiWeb::duzen() {
    satirlar_.clear();
    QList<int> y;
    const int tek = g_.karGor ? kFinansSatiri : kSatir;
    for (int i = 0; i < g_.siparisler.size(); ++i) {
        const PzmSiparisSatiri &s = g_.siparisler[i];
        if (s.kalemler.size() >= 2) {
            satirlar_ << Satir{i, -1, true};
            // An expanded order of three lines, with the finance right and a profit, takes 132 + 3
            // * 180 = 672 pixels; collapsed it takes 132.
            y << (g_.karGor && s.kar ? kFinansGrupSatiri : kGrupSatiri);
            // Expansion is remembered by order number, not by row, so it survives a refresh or a
            // new sort order. A number whose order now has fewer than two lines is simply not
            // looked at.
            if (acilan_.contains(s.siparisNo))
                for (int k = 0; k < s.kalemler.size(); ++k) {
                    satirlar_ << Satir{i, k, false};
                    y << tek;
                }
        } else {
            // An order without lines still gets its row, with line index -1, which the cell
            // builders must test before they touch kalemler.
            satirlar_ << Satir{i, s.kalemler.isEmpty() ? -1 : 0, false};
            y << tek;
        }
    }
    finansTurleri_ = finansSutunTurleri(g_.siparisler, g_.karGor);
    // Without the finance columns the left part takes the middle's place.
    const int sol = !finansTurleri_.isEmpty() ? kSol : std::max(kSol, viewport()->width() - kSag);
    duzenAyarla(std::move(y), sol, finansSutunlari(finansTurleri_), kSag, false);
}

void PzmSiparisListesiWeb::resizeEvent(QResizeEvent *olay) {
    // Only the layout without finance columns depends on the viewport's width, so only that one is
    // rebuilt, before the base class handles the new size.
    if (finansTurleri_.isEmpty())
        duzen();
    PzmSipIzgara::resizeEvent(olay);
}

// Replaces the whole input. The view scrolls only when the cursor has moved to another order, so a
// refresh with the same cursor leaves the user's scroll position alone.
void PzmSiparisListesiWeb::ayarla(Girdiler g) {
    const int eski = g_.imlec;
    g_ = std::move(g);
    duzen();
    if (g_.imlec >= 0 && g_.imlec != eski) {
        const int s = siparisSatiri(g_.imlec);
        // Scrolling waits for the next turn of the event loop, after the current call has
        // finished. Passing this as the context drops the call if the list is destroyed first.
        QTimer::singleShot(0, this, [this, s] { gorunurYap(s); });
    }
}

// Takes the complete list, old rows included, not just the new page. Selection, cursor and open
// order stay as they were, and no scrolling is started.
void PzmSiparisListesiWeb::satirlarEklendi(QList<PzmSiparisSatiri> siparisler, bool dahaYukleniyor) {
    g_.siparisler = std::move(siparisler);
    g_.dahaYukleniyor = dahaYukleniyor;
    duzen();
}

void PzmSiparisListesiWeb::grubuDegistir(const QString &no) {
    // remove returns false when the number wasn't in the set, so the one call both closes an open
    // group and detects a closed one.
    if (!acilan_.remove(no))
        acilan_.insert(no);
    duzen();
}

// Searches from the top, so for a group it finds the header, which duzen places before its lines.
// The argument is an index into g_.siparisler, not a drawn row.
int PzmSiparisListesiWeb::siparisSatiri(int siparis) const {
    for (int i = 0; i < satirlar_.size(); ++i)
        if (satirlar_[i].siparis == siparis)
            return i;
    return -1;
}

// The order behind a drawn row, or null when the row is out of range. The pointer leads into
// g_.siparisler and must not be kept across ayarla or satirlarEklendi, which replace that list.
const PzmSiparisSatiri *PzmSiparisListesiWeb::siparis(int satir) const {
    if (satir < 0 || satir >= satirlar_.size())
        return nullptr;
    return &g_.siparisler[satirlar_[satir].siparis];
}

// The first match wins: open order, cursor, selection, then the colour of the status group.
// Hovering changes only the last of these. All rows of one order share the first three, as they
// are compared by order and not by row.
QColor PzmSiparisListesiWeb::zemin(int r) const {
    const PzmSiparisSatiri *s = siparis(r);
    if (!s)
        return {};
    if (g_.acikSiparis && *g_.acikSiparis == s->siparisNo)
        return g_.yumusak.isValid() ? g_.yumusak : QColor::fromRgba(P::civit50);
    if (satirlar_[r].siparis == g_.imlec)
        return QColor::fromRgba(P::gri100);
    if (g_.secili.contains(s->siparisNo))
        return QColor::fromRgba(P::mavi50);
    const auto [normal, uzerinde] = pzmSatirZemini(s->durumGrubu);
    return r == uzerindeki() ? uzerinde : normal;
}

DpxHucre PzmSiparisListesiWeb::solHucre(int r) const {
    const PzmSiparisSatiri *s = siparis(r);
    if (!s)
        return {};
    const Satir &g = satirlar_[r];
    // True for one line under an expanded header. Such a row shows its own product and codes but
    // leaves the date, status and buyer to the header.
    const bool grupKalemi = !g.grup && s->kalemler.size() >= 2;
    QList<DpxHucreSatiri> l;
    if (g.grup)
        l << DpxHucreSatiri{
            pzmIzgaraMetni(acilan_.contains(s->siparisNo) ? QStringLiteral("▾") : QStringLiteral("▸"),
                           QColor::fromRgba(P::gri500), QFont::Bold),
            pzmIzgaraMetni(QStringLiteral("%1 kalem").arg(s->kalemler.size()), QColor::fromRgba(P::gri900),
                           QFont::Bold)};
    const PzmSiparisKalemi *k = g.kalem >= 0 ? &s->kalemler[g.kalem] : nullptr;
    if (k && !k->baslik.isEmpty()) {
        DpxParca b = pzmIzgaraMetni(k->baslik, QColor::fromRgba(P::gri900), QFont::DemiBold);
        // The full title also goes into the tooltip, for when the cell has no room to show all of
        // it.
        std::get<DpxParca::Metin>(b.icerik).ipucu = k->baslik;
        l << DpxHucreSatiri{b};
    }
    // The codes a user copies into the channel's panel or a parcel note, each with its button;
    // the order number also on a row without lines.
    if (!g.grup) {
        DpxHucreSatiri no;
        if (s->kalemler.size() >= 2) {
            no << DpxParca::ozel(QSizeF(12, 14), [](QPainter &ressam, const QRectF &a) {
                ikonCiz(ressam, a, Ikon{0xf468}, 10, QColor::fromRgba(P::turkuaz600));
            });
            std::get<DpxParca::Ozel>(no.last().icerik).ipucu =
                QStringLiteral("Bu siparişte birden çok kalem var");
        }
        no << kopyaSatiri(QStringLiteral("Sipariş No"), s->siparisNo,
                          QStringLiteral("Sipariş numarasını kopyala"));
        l << no;
    }
    if (k && !k->barkod.isEmpty())
        l << kopyaSatiri(QStringLiteral("Barkod"), k->barkod, QStringLiteral("Barkodu kopyala"));
    if (k && !k->sku.isEmpty())
        l << kopyaSatiri(QStringLiteral("SKU"), k->sku, QStringLiteral("SKU kopyala"));
    // The order's facts once: on its header, or on its only row.
    if (grupKalemi) {
        if (const DpxHucreSatiri r = rozetler(*s, k); !r.isEmpty())
            l << r;
        return DpxHucre::satirlar(l);
    }
    // For a header the first entry of l is the arrow line added above, so l.first() exists and the
    // order number lands beside the line count.
    if (g.grup)
        l.first() << pzmIzgaraMetni(s->siparisNo, QColor::fromRgba(P::gri700), QFont::Bold, 11.5)
                  << kopyaParcasi(s->siparisNo, QStringLiteral("Sipariş numarasını kopyala"));
    l << DpxHucreSatiri{
        pzmIzgaraMetni(QStringLiteral("Sipariş:"), QColor::fromRgba(P::gri700), QFont::Bold, 11),
        pzmIzgaraMetni(crTarihSaat(s->tarih), QColor::fromRgba(P::gri500), 0, 11)};
    DpxHucreSatiri alt{DpxParca::pill(pzmDurumPiliVerisi(s->durum, s->durumMetni()))};
    if (s->oncekiSiparis && *s->oncekiSiparis > 0) {
        DpxParca rozet =
            DpxParca::pill({QStringLiteral("Tekrar müşteri · %1").arg(*s->oncekiSiparis),
                            QColor::fromRgba(P::civit50), QColor::fromRgba(P::indigo800), Ikon{0xf2f9}});
        // The badge has no action of its own. tiklandi recognises it by comparing its tooltip with
        // TekrarMusteriRozeti::kIpucu, so the two texts have to stay equal.
        std::get<DpxParca::Pill>(rozet.icerik).ipucu = QStringLiteral(
            "Bu alıcı (aynı ad + aynı teslimat adresi) daha önce sipariş vermiş — geçmiş için tıklayın");
        alt << rozet;
    }
    alt << rozetler(*s, k);
    l << alt;
    QStringList alici;
    // Blank parts are dropped before joining, so a buyer without a city gives just the name, with
    // no dangling separator.
    for (const QString &m : {s->musteri, s->il})
        if (!m.trimmed().isEmpty())
            alici << m.trimmed();
    if (!alici.isEmpty())
        l << DpxHucreSatiri{
            pzmIzgaraMetni(QStringLiteral("Alıcı:"), QColor::fromRgba(P::gri500), 0, 11),
            pzmIzgaraMetni(alici.join(QStringLiteral(" · ")), QColor::fromRgba(P::gri700), 0, 11.5)};
    return DpxHucre::satirlar(l);
}

// Builds the icon with a second drawing for the hover state. The tooltip has to end in "kopyala":
// tiklandi uses that ending to recognise a button that has no action.
DpxParca PzmSiparisListesiWeb::kopyaParcasi(const QString &deger, const QString &ipucu) const {
    DpxParca p = DpxParca::ozel(QSizeF(16, 16), [](QPainter &ressam, const QRectF &a) {
        ikonCiz(ressam, a, Ikon{0xf0c5, IkonStili::Cizgi}, 11, QColor::fromRgba(P::gri500));
    });
    auto &o = std::get<DpxParca::Ozel>(p.icerik);
    o.ipucu = ipucu;
    o.uzerindeCiz = [](QPainter &ressam, const QRectF &a) {
        ikonCiz(ressam, a, Ikon{0xf0c5, IkonStili::Cizgi}, 11, QColor::fromRgba(P::mavi600));
    };
    if (!deger.isEmpty()) {
        // The action holds its own copy of the value and a guarded pointer to the viewport. If the
        // widget is gone when it runs, the text is still copied and only the toast is left out.
        QPointer<QWidget> yer(viewport());
        o.eylem = [yer, deger] {
            QGuiApplication::clipboard()->setText(deger);
            if (yer)
                dpxBildirim(yer, QStringLiteral("Kopyalandı"), {.alt = deger});
        };
    }
    return p;
}

DpxHucreSatiri PzmSiparisListesiWeb::kopyaSatiri(const QString &etiket, const QString &deger,
                                                 const QString &ipucu) const {
    return {pzmIzgaraMetni(etiket + QStringLiteral(":"), QColor::fromRgba(P::gri500), 0, 11),
            pzmIzgaraMetni(deger, QColor::fromRgba(P::gri800), QFont::Bold, 11, deger),
            kopyaParcasi(deger, ipucu)};
}

// Badges for one row. With a line, the quantity is that line's; with null, as on a group header,
// it is the order's total, and the return badges are left out because they come from a line's
// finance block.
DpxHucreSatiri PzmSiparisListesiWeb::rozetler(const PzmSiparisSatiri &s, const PzmSiparisKalemi *k) {
    DpxHucreSatiri r;
    if (k && k->finans && k->finans->iadeAdet > 0) {
        DpxParca p =
            DpxParca::pill({QStringLiteral("%1 İade").arg(k->finans->iadeAdet),
                            QColor::fromRgba(P::kirmizi50), QColor::fromRgba(P::kirmizi700), Ikon{0xf0e2}});
        std::get<DpxParca::Pill>(p.icerik).ipucu =
            QStringLiteral("İade onaylandı: %1 adet kâr hesabı dışında").arg(k->finans->iadeAdet);
        r << p;
    }
    if (k && k->finans && k->finans->acikAdet > 0) {
        DpxParca p =
            DpxParca::pill({QStringLiteral("%1 Talep").arg(k->finans->acikAdet), QColor::fromRgba(P::amber50),
                            QColor::fromRgba(P::amber700), Ikon{0xf252}});
        std::get<DpxParca::Pill>(p.icerik).ipucu =
            QStringLiteral("Müşteri iade talebi açtı, henüz onaylanmadı — kâr hesabına DAHİLDİR");
        r << p;
    }
    // One piece the colour of how many: green for one, amber for two, red for three or more.
    const qint64 adet = k ? k->adet : s.toplamAdet;
    // A total of 0 gives no badge, so the result can be empty; solHucre checks for that before
    // adding it to a line row.
    if (adet > 0) {
        const bool iki = adet == 2, cok = adet >= 3;
        r << DpxParca::pill({QStringLiteral("%1 Adet").arg(adet),
                             cok   ? QColor::fromRgba(P::kirmizi100)
                             : iki ? QColor::fromRgba(P::amber100)
                                   : QColor::fromRgba(P::yesil100),
                             cok   ? QColor::fromRgba(P::kirmizi700)
                             : iki ? QColor::fromRgba(P::amber700)
                                   : QColor::fromRgba(P::yesil700)});
    }
    return r;
}

// Paints background, checkbox, picture place and text. The inner rectangle is worked out again in
// tiklandi and ipucu, relative to the row, so a change to a margin here has to be made there too.
void PzmSiparisListesiWeb::solCiz(QPainter &p, int r, const QRectF &a) {
    const PzmSiparisSatiri *s = siparis(r);
    if (!s)
        return;
    const Satir &g = satirlar_[r];
    p.fillRect(a, zemin(r).isValid() ? zemin(r) : QColor::fromRgba(P::beyaz));
    // The box belongs to the order, so it stands on its first row only. Testing r == 0 first keeps
    // satirlar_[r - 1] in range.
    if (r == 0 || g.grup || satirlar_[r - 1].siparis != g.siparis)
        pzmKutuCiz(p, QRectF(a.left(), a.top(), kKutu, std::min<qreal>(a.height(), 46)),
                   g_.secili.contains(s->siparisNo) ? Qt::Checked : Qt::Unchecked);
    qreal x = a.left() + kKutu;
    if (!g.grup) {
        // The picture's place (pictures come later through the shared image view).
        const QRectF resim(x, a.top() + 10, kGorsel, kGorsel);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(P::gri100));
        p.drawRoundedRect(resim, 8, 8);
        ikonCiz(p, resim, Ikon{0xf03e}, 16, QColor::fromRgba(P::gri300));
        p.restore();
        x += kGorsel + 10;
    }
    const QRectF ic(x, a.top() + 8, a.right() - x - 10, a.height() - 16);
    const DpxHucre h = solHucre(r);
    DpxHucreCizici::Durum d;
    cizici().ciz(p,
                 QRectF(ic.left(), ic.top(), ic.width(),
                        std::min(ic.height(), cizici().yukseklik(h, ic.width(), false))),
                 h, d);
}

// A group header has empty finance cells; a line without a finance block shows a dash, so missing
// figures aren't taken for zero. The column index is translated through finansTurleri_, since the
// columns vary with the data.
DpxHucre PzmSiparisListesiWeb::ortaHucre(int r, int c) const {
    const PzmSiparisSatiri *s = siparis(r);
    if (!s || !g_.karGor)
        return {};
    const Satir &g = satirlar_[r];
    if (g.grup || g.kalem < 0 || !s->kalemler[g.kalem].finans) {
        DpxYaziStili st;
        st.renk = QColor::fromRgba(P::gri400);
        return g.grup ? DpxHucre() : DpxHucre::metin(QStringLiteral("—"), st);
    }
    const PzmSiparisKalemi &k = s->kalemler[g.kalem];
    const PzmKalemFinans &f = *k.finans;
    switch (finansTurleri_.value(c, FinansSutunu::diger)) {
    case FinansSutunu::komisyon:
        return pzmKomisyonHucresi(*s, k, f).hucre;
    case FinansSutunu::hizmet:
        return pzmHizmetHucresi(*s, f).hucre;
    case FinansSutunu::kargo:
        return pzmKargoHucresi(*s, f).hucre;
    case FinansSutunu::maliyet:
        return pzmMaliyetHucresi(*s, f).hucre;
    case FinansSutunu::diger:
        return pzmDigerHucresi(*s, f).hucre;
    }
    return {};
}

// Price and profit come from pzmSagHucre, for the line when there is one, else for the whole
// order. The buttons are added as a last line, so they take part in the same hit test as the rest
// of the cell.
DpxHucre PzmSiparisListesiWeb::sagHucre(int r) const {
    const PzmSiparisSatiri *s = siparis(r);
    if (!s)
        return {};
    const Satir &g = satirlar_[r];
    PzmFinansKarti k = pzmSagHucre(*s, g.grup || g.kalem < 0 ? nullptr : &s->kalemler[g.kalem], g_.karGor);
    QList<DpxHucreSatiri> l = k.hucre.satirlar();
    // Single-order rows carry the order's action, open or closed with its reason.
    if (!g.grup && (g.kalem < 0 || s->kalemler.size() < 2)) {
        DpxParca::Dugme d;
        d.etiket = QStringLiteral("İşleme Al");
        d.simge = Ikon{0xf04b};
        d.ic = QMargins(10, 4, 10, 4);
        if (s->aksiyonlar.islemeAl.acik && geri_.onIslemeAl) {
            // The button's action captures the order number by value, so it doesn't depend on the
            // row or the list staying as they were when the cell was built.
            const QString no = s->siparisNo;
            d.eylem = [this, no] {
                geri_.onIslemeAl(no);
            };
        } else {
            // Without an action the button is grey and its tooltip gives the reason that came with
            // the order.
            d.ipucu = s->aksiyonlar.islemeAl.neden;
            d.renk = QColor::fromRgba(P::gri400);
        }
        DpxHucreSatiri satir{DpxParca::dugme(d)};
        if (geri_.onEtiket && (s->durumGrubu == u"yeni" || s->durumGrubu == u"hazirlaniyor")) {
            DpxParca::Dugme e;
            e.etiket = QStringLiteral("Etiket");
            e.simge = Ikon{0xf02a};
            e.ic = QMargins(10, 4, 10, 4);
            // Open, or nothing sent for it: the server decides.
            if (s->aksiyonlar.etiket.acik || !s->aksiyonlar.etiket.gonderildi) {
                const QString no = s->siparisNo;
                e.eylem = [this, no] {
                    geri_.onEtiket(no);
                };
            } else {
                e.ipucu = s->aksiyonlar.etiket.neden;
                e.renk = QColor::fromRgba(P::gri400);
            }
            satir.prepend(DpxParca::dugme(e));
        }
        l << satir;
    }
    return DpxHucre::satirlar(l);
}

void PzmSiparisListesiWeb::ortaKartCiz(QPainter &p, int r, int c, const QRectF &a) {
    const PzmSiparisSatiri *s = siparis(r);
    if (!s || !g_.karGor)
        return;
    const Satir &g = satirlar_[r];
    if (g.grup || g.kalem < 0 || !s->kalemler[g.kalem].finans)
        return;
    // Only the cost cell can be highlighted (a cost not entered).
    const bool vurgulu = finansTurleri_.value(c, FinansSutunu::komisyon) == FinansSutunu::maliyet &&
                         pzmMaliyetHucresi(*s, *s->kalemler[g.kalem].finans).vurgulu;
    kartCiz(p, a.adjusted(4, 6, -4, -7), vurgulu);
}

void PzmSiparisListesiWeb::sagCiz(QPainter &p, int r, const QRectF &a) {
    if (!siparis(r))
        return;
    // Filled with the row's background so the middle never shows through.
    const QColor z = zemin(r);
    p.fillRect(a.adjusted(0, 0, 0, -1), z.isValid() ? z : QColor::fromRgba(P::beyaz));
    // Card inset and inner margin add up to 12 left and right, 10 at the top and 11 at the bottom.
    // tiklandi and ipucu use these sums directly, so they must follow any change made here or
    // below.
    const QRectF kart = a.adjusted(8, 6, -8, -7);
    kartCiz(p, kart, false);
    const DpxHucre h = sagHucre(r);
    const QRectF ic = kart.adjusted(4, 4, -4, -4);
    DpxHucreCizici::Durum d;
    cizici().ciz(p,
                 QRectF(ic.left(), ic.top(), ic.width(),
                        std::min(ic.height(), cizici().yukseklik(h, ic.width(), false))),
                 h, d);
}

void PzmSiparisListesiWeb::basligiCiz(QPainter &p, const QRectF &sol) {
    if (!g_.siparisler.isEmpty()) {
        int n = 0;
        // Counts only listed orders, as secili may hold numbers that aren't in the list. With 5
        // orders of which 2 are selected, the box shows the partial state.
        for (const PzmSiparisSatiri &s : g_.siparisler)
            n += g_.secili.contains(s.siparisNo) ? 1 : 0;
        pzmKutuCiz(p, QRectF(sol.left(), sol.top(), kKutu, sol.height()),
                   n == 0                      ? Qt::Unchecked
                   : n == g_.siparisler.size() ? Qt::Checked
                                               : Qt::PartiallyChecked);
    }
    // Over the picture, then over the codes beside it, as the rows stand under them.
    p.drawText(QRectF(sol.left() + kKutu, sol.top(), kGorsel + 10, sol.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("ÜRÜN"));
    const qreal yigin = sol.left() + kKutu + kGorsel + 10;
    p.drawText(QRectF(yigin, sol.top(), sol.right() - yigin - 8, sol.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("SİPARİŞ / BARKOD / SKU"));
    p.drawText(QRectF(sagX() + 16, sol.top(), kSag - 32, sol.height()), Qt::AlignVCenter | Qt::AlignRight,
               finansTurleri_.isEmpty() ? QStringLiteral("FİYAT") : QStringLiteral("FİYAT / ARA-NET KÂR"));
}

// Tries the targets from the most specific to the least: checkbox, pieces of the left block, group
// header, pieces of the right card, and last opening the order. Each hit returns, so one click has
// one effect.
void PzmSiparisListesiWeb::tiklandi(int r, int bolge, const QPointF &yer) {
    const PzmSiparisSatiri *s = siparis(r);
    if (!s)
        return;
    // The number is copied first because a callback may lead to new input, after which s would no
    // longer be valid.
    const QString no = s->siparisNo;
    if (bolge == 0 && yer.x() < kKutu && yer.y() < 46) {
        if (geri_.onSecimDegis)
            geri_.onSecimDegis(no);
        return;
    }
    if (bolge == 0) {
        // The left block's own pieces: the copy buttons, the returning-buyer badge.
        const QRectF a = solAlan(r);
        const qreal x0 = kKutu + (satirlar_[r].grup ? 0 : kGorsel + 10);
        const QRectF ic(x0, 8, solGenislik() - x0 - 10, a.height() - 16);
        const DpxHucre h = solHucre(r);
        const DpxParca *p = DpxHucreCizici::parcaAl(h, cizici().parcaBul(h, ic, false, yer));
        if (p && p->eylem()) {
            p->eylem()();
            return;
        }
        if (p && std::holds_alternative<DpxParca::Ozel>(p->icerik) &&
            std::get<DpxParca::Ozel>(p->icerik).ipucu.endsWith(QStringLiteral("kopyala")))
            return; // a copy button with nothing to copy does nothing, the row neither
        if (p && s->oncekiSiparis && *s->oncekiSiparis > 0 && geri_.onTekrarMusteri &&
            std::holds_alternative<DpxParca::Pill>(p->icerik) &&
            std::get<DpxParca::Pill>(p->icerik).ipucu == TekrarMusteriRozeti::kIpucu) {
            geri_.onTekrarMusteri(*s);
            return;
        }
    }
    // Reached only when no piece of the header was hit, so copying the number from a header
    // doesn't also expand it. A click in the middle or on the right of a header goes on below.
    if (bolge == 0 && satirlar_[r].grup) {
        grubuDegistir(no);
        return;
    }
    if (bolge == 2) {
        const QRectF kart = QRectF(0, 0, kSag, satirYuksekligi(r)).adjusted(12, 10, -12, -11);
        // The card's rectangle starts at 0, so the x position is moved from the row's coordinates
        // into those of the right block.
        const QPointF ic(yer.x() - sagX(), yer.y());
        const DpxHucre h = sagHucre(r);
        const DpxParca *p = DpxHucreCizici::parcaAl(h, cizici().parcaBul(h, kart, false, ic));
        if (p && p->eylem()) {
            p->eylem()();
            return;
        }
    }
    if (geri_.onAc)
        geri_.onAc(no);
}

void PzmSiparisListesiWeb::basligaTiklandi(const QPointF &yer) {
    if (yer.x() >= kKutu || g_.siparisler.isEmpty() || !geri_.onTumunuSec)
        return;
    int n = 0;
    for (const PzmSiparisSatiri &s : g_.siparisler)
        n += g_.secili.contains(s.siparisNo) ? 1 : 0;
    // A partial selection is completed first: with 2 of 5 selected the callback gets true, and
    // only with all 5 selected does it get false.
    geri_.onTumunuSec(n != g_.siparisler.size());
}

// Uses the same cells and rectangles as tiklandi, so the tooltip belongs to the piece a click
// would hit. The middle is left to the base class.
QString PzmSiparisListesiWeb::ipucu(int r, int bolge, const QPointF &yer) const {
    if (bolge == 0) {
        const qreal x0 = kKutu + (satirlar_.value(r).grup ? 0 : kGorsel + 10);
        const QRectF ic(x0, 8, solGenislik() - x0 - 10, satirYuksekligi(r) - 16);
        return cizici().ipucuBul(solHucre(r), ic, false, yer);
    }
    if (bolge == 2) {
        const QRectF kart = QRectF(0, 0, kSag, satirYuksekligi(r)).adjusted(12, 10, -12, -11);
        return cizici().ipucuBul(sagHucre(r), kart, false, QPointF(yer.x() - sagX(), yer.y()));
    }
    return PzmSipIzgara::ipucu(r, bolge, yer);
}

} // namespace tarvix
