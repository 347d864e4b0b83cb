/*
 * Builds the recipe and the order list tab from one widget template; what differs between them
 * sits in a traits struct chosen by the record type. Chips and search field only change the
 * controller's query and never touch the rows themselves. The controller and the summary provider
 * signal each change, and a single redraw function then derives the button, the chips, the loading
 * line and the card from their present state. The summary supplies the rights and the priority
 * labels, the list reply supplies the rows and the counts.
 */
#include "app/ekranlar/ortak/noktali_birlesik.h"
#include "app/ekranlar/uretim/uretim_listeleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/uretim/ur_hata_metni.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

// Draft has no branch of its own: it falls through to amber together with any state not known
// here.
QRgb urReceteRenk(const QString &durum) {
    if (durum == u"active")
        return yesil700;
    if (durum == u"passive")
        return gri500;
    return amber600;
}

// States that need the same attention share a colour. Draft, planned, cancelled and any unknown
// state end in grey.
QRgb urEmirRenk(const QString &durum) {
    if (durum == u"completed")
        return yesil700;
    if (durum == u"in_progress" || durum == u"quality_control")
        return mavi600;
    if (durum == u"paused" || durum == u"material_waiting")
        return amber600;
    if (durum == u"ready" || durum == u"released")
        return turkuaz600;
    return gri500;
}

namespace {

// The text takes the full colour and the background the same colour at alpha 0x1A, 26 of 255 or
// about a tenth. QColor::fromRgba is needed for that, since building a QColor straight from a QRgb
// drops the alpha.
DpxHucre rozet(const QString &metin, QRgb renk) {
    return DpxHucre::pill(
        {.metin = metin, .arka = QColor::fromRgba(Tema::saydam(renk, 0x1A)), .yazi = QColor::fromRgba(renk)});
}

DpxParca tiklanan(const QString &metin, std::function<void()> eylem, QRgb renk) {
    return DpxParca{DpxParca::Baglanti{.metin = metin,
                                       .eylem = std::move(eylem),
                                       .stil = {.agirlik = QFont::Bold, .renk = QColor::fromRgba(renk)},
                                       .ipucu = {}}};
}

DpxParca gri(const QString &metin) {
    return DpxParca::metin(metin, {.renk = QColor::fromRgba(gri500)});
}

// What differs between the recipe and the order tab.
template <class T> struct Tur;

// Both specialisations must offer the same static members with the same signatures, as the tab
// template calls them without knowing which record it shows.
template <> struct Tur<UrRecete> {
    static UrRecetelerSaglayici &aile(Kapsayici &o) { return urRecetelerProvider(o); }
    static QList<QString> durumlar() {
        return {QStringLiteral("draft"), QStringLiteral("active"), QStringLiteral("passive")};
    }
    static QString etiket(const QString &d) { return urReceteDurumEtiketi(d); }
    // Every recipe state always has its chip.
    static constexpr bool kHepsiGorunur = true;
    // Becomes the object name of the whole tab widget.
    static QString ad() { return QStringLiteral("urReceteler"); }
    static QString ipucu() { return QStringLiteral("Ürün adı / kodu, reçete adı…"); }
    static QString yeniEtiketi() { return QStringLiteral("Yeni reçete"); }
    static bool yetkili(const UrYetki &y) { return y.receteYonet(); }
    static QString bosMetni() { return QStringLiteral("Reçete bulunamadı."); }
    static QString sayimBirimi() { return QStringLiteral(" reçete · sayfa "); }
    static qreal enAzGenislik() { return 760; }
    // Cells are matched to columns by position: a column added or moved here needs the same change
    // in satir() below.
    static QList<DpxSutun> sutunlar() {
        return {DpxSutun::esnek(QStringLiteral("Ürün"), 4),
                DpxSutun::sabit(QStringLiteral("Versiyon"), 80),
                DpxSutun::sabit(QStringLiteral("Çıktı"), 100, true),
                DpxSutun::sabit(QStringLiteral("Malzeme"), 80, true),
                DpxSutun::sabit(QStringLiteral("Ürün stoğu"), 100, true),
                DpxSutun::sabit(QStringLiteral("Durum"), 100)};
    }
    // The summary goes unused for recipes; the parameter is there so that both specialisations are
    // called alike.
    static DpxSatir satir(const UrRecete &r, const UrOzet *, const UrSekmeEylemleri &e) {
        const qint64 id = r.id;
        // Only the callback and the id are copied into the link, so a click does not depend on the
        // row's references, which are gone by then.
        auto ac = e.receteAc;
        // The recipe's own name is passed on only when it differs from the product's; an equal one
        // would repeat the line above it.
        const QString ikinci = noktaliBirlesik({r.urunKod, r.ad != r.urunAd ? r.ad : QString()});
        return {DpxHucre::satirlar({{tiklanan(
                                        r.urunAd,
                                        [ac, id] {
                                            // Without an opener the link is still drawn, and a
                                            // click on it does nothing.
                                            if (ac)
                                                ac(id);
                                        },
                                        gri900)},
                                    {gri(ikinci)}}),
                QStringLiteral("v") + QString::number(r.versiyon),
                urSayi(r.ciktiMiktar) + u' ' + r.ciktiBirim,
                QString::number(r.kalemSayisi),
                urSayi(r.urunStok),
                rozet(urReceteDurumEtiketi(r.durum), urReceteRenk(r.durum))};
    }
};

// The order side of the same contract. Its state list and labels come from the module's
// vocabulary, so a new order state gets its chip without a change here.
template <> struct Tur<UrEmir> {
    static UrEmirlerSaglayici &aile(Kapsayici &o) { return urEmirlerProvider(o); }
    static QList<QString> durumlar() { return urEmirDurumlari(); }
    static QString etiket(const QString &d) { return urEmirDurumEtiketi(d); }
    // An order state has its chip only with orders in it, or while it is the filter.
    static constexpr bool kHepsiGorunur = false;
    static QString ad() { return QStringLiteral("urEmirler"); }
    static QString ipucu() { return QStringLiteral("Emir no, ürün…"); }
    static QString yeniEtiketi() { return QStringLiteral("Yeni emir"); }
    static bool yetkili(const UrYetki &y) { return y.emirYonet(); }
    static QString bosMetni() { return QStringLiteral("Üretim emri yok."); }
    static QString sayimBirimi() { return QStringLiteral(" emir · sayfa "); }
    static qreal enAzGenislik() { return 820; }
    // Six columns for the six cells of satir(), in the same order.
    static QList<DpxSutun> sutunlar() {
        return {DpxSutun::sabit(QStringLiteral("Emir"), 120),
                DpxSutun::esnek(QStringLiteral("Ürün"), 4),
                DpxSutun::sabit(QStringLiteral("Miktar"), 130, true),
                DpxSutun::sabit(QStringLiteral("Öncelik"), 80),
                DpxSutun::sabit(QStringLiteral("Plan bitiş"), 110),
                DpxSutun::sabit(QStringLiteral("Durum"), 130)};
    }
    // The summary may be null. A priority missing from its map falls back to the bare number, just
    // as when there is no summary at all.
    static DpxSatir satir(const UrEmir &r, const UrOzet *ozet, const UrSekmeEylemleri &e) {
        const qint64 id = r.id;
        auto ac = e.emirAc;
        // The parent's number and the count of sub-orders are passed as empty text when the order
        // has none.
        const QString ikinci = noktaliBirlesik(
            {r.urunKod, r.ustNo.isEmpty() ? QString() : QStringLiteral("üst: ") + r.ustNo,
             r.altSayisi > 0 ? QString::number(r.altSayisi) + QStringLiteral(" alt emir") : QString()});
        // Until the summary has come the priority shows as its number.
        const QString oncelik = ozet ? ozet->oncelikler.value(int(r.oncelik), QString::number(r.oncelik))
                                     : QString::number(r.oncelik);
        // Ten characters hold the date of a year-month-day text, so a time behind it is cut off.
        // An empty end date shows as a dash.
        const QString bitis = r.planBitis.isEmpty() ? QStringLiteral("—") : r.planBitis.left(10);
        return {DpxHucre::satirlar({{tiklanan(
                    r.no,
                    [ac, id] {
                        if (ac)
                            ac(id);
                    },
                    mavi600)}}),
                DpxHucre::satirlar({{DpxParca::metin(r.urunAd)}, {gri(ikinci)}}),
                urSayi(r.uretilen) + QStringLiteral(" / ") + urSayi(r.planlanan) + u' ' + r.birim,
                oncelik,
                bitis,
                rozet(urEmirDurumEtiketi(r.durum), urEmirRenk(r.durum))};
    }
};

// A class template cannot carry Q_OBJECT, so the tab declares no signals of its own and connects
// to its sources through lambdas.
template <class T> class UrListeSekmesi final : public QWidget {
public:
    UrListeSekmesi(Kapsayici &oturum, UrSekmeEylemleri eylemler)
        : oturum_(oturum), eylemler_(std::move(eylemler)), ozet_(urOzetProvider(oturum).izle(0)) {
        // The controller is a child of the tab and dies with it, which is why the chips and the
        // search field may hold it as a plain pointer.
        setObjectName(Tur<T>::ad());
        denetleyici_ = new UrListeDenetleyici<T>(Tur<T>::aile(oturum), this);

        auto *d = dpxDikeyDuzen(this, 10);
        auto *cubuk = new QWidget;
        auto *cd = new SarmaliDuzen(8, 8, false, cubuk);
        cd->setContentsMargins(0, 0, 0, 0);
        // This helper captures by reference because it runs only inside the constructor. The
        // chip's own action outlives it and therefore takes the controller's pointer and a copy of
        // the state. The object name ends in the state, as in "urCip:active".
        const auto cipEkle = [&](const QString &durum, const QString &etiket) {
            auto *c = new DpxDugme({.etiket = etiket, .ic = QMargins(12, 5, 12, 5)});
            c->setObjectName(QStringLiteral("urCip:") + durum);
            auto *dn = denetleyici_;
            c->setEylem([dn, durum] { dn->durumSec(durum); });
            cipler_.append({durum, c});
            cd->addWidget(c);
        };
        // The empty state stands for no filter. Its chip comes first, and ciz() treats it apart
        // from the others.
        cipEkle(QString(), QStringLiteral("Tümü"));
        for (const QString &durum : Tur<T>::durumlar())
            cipEkle(durum, Tur<T>::etiket(durum));
        auto *dn = denetleyici_;
        ara_ = new DpxGirdi({.ipucu = Tur<T>::ipucu(), .degisti = [dn](const QString &m) {
                                 dn->aramaDegisti(m);
                             }});
        ara_->setObjectName(QStringLiteral("urAra"));
        ara_->setFixedWidth(240);
        cd->addWidget(ara_);
        yeni_ = new DpxDugme(
            {.etiket = Tur<T>::yeniEtiketi(), .simge = Ikon{0x2b}, .birincil = true, .eylem = [this] {
                 // Both callbacks have the same type, so a plain conditional picks one by record
                 // type without a compile-time branch. The choice is read at the click, from the
                 // tab's own copy of the actions.
                 const auto &ac = std::is_same_v<T, UrRecete> ? eylemler_.yeniRecete : eylemler_.yeniEmir;
                 if (ac)
                     ac();
             }});
        yeni_->setObjectName(QStringLiteral("urYeni"));
        cd->addWidget(yeni_);
        d->addWidget(cubuk);

        // The reload's thin line keeps its room while idle, so the table never moves.
        cizgi_ = new QWidget;
        cizgi_->setObjectName(QStringLiteral("urYenileniyor"));
        cizgi_->setFixedHeight(2);
        cizgi_->setAutoFillBackground(true);
        d->addWidget(cizgi_);

        // The card takes all the height left over by the bar and the line.
        kart_ = new DpxListeKarti(Tur<T>::sutunlar(), Tur<T>::enAzGenislik());
        kart_->setObjectName(QStringLiteral("urListeKarti"));
        d->addWidget(kart_, 1);

        // Either source may change first, and each change leads to a full redraw.
        connect(denetleyici_, &SayfaliListeTemeli::degisti, this, [this] { ciz(); });
        connect(&ozet_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
        // The signals report changes only, so this call draws what the sources already hold. It
        // has to come last, because ciz() touches every widget made above.
        ciz();
    }

private:
    // Derives everything from the controller and the summary and remembers nothing between calls,
    // so it may run at any time and in any order of signals.
    void ciz() {
        const UrListeDenetleyici<T> &d = *denetleyici_;
        // The pointer serves this call only; the row builder runs later and takes its own copy
        // further down.
        const UrOzet *ozet = ozet_.durum().deger ? &*ozet_.durum().deger : nullptr;
        // The rights arrive with the summary, so the button stays hidden until it has come.
        yeni_->setVisible(ozet && Tur<T>::yetkili(ozet->yetki));

        // The counts belong to the query's own reply: none while it is on its way.
        const bool guncel = d.guncel() && d.sonSayfa();
        // The highlight follows the query and not the reply, so a clicked chip lights up before
        // its page arrives.
        const QString secili = d.sorgu().durum;
        for (const auto &[durum, cip] : cipler_) {
            // A state the reply does not count reads as 0, and so does each state while the reply
            // is still on its way.
            const qint64 sayi = guncel ? d.sonSayfa()->sayac.value(durum, 0) : 0;
            cip->setBirincil(durum == secili);
            // The chip for all states has its highlight by now; it keeps its plain label and is
            // never hidden.
            if (durum.isEmpty())
                continue;
            // With three planned orders, no others and the filter on paused, the order tab shows
            // planned and paused. While no current reply is there, only the filter's own chip
            // passes this test on that tab.
            cip->setVisible(Tur<T>::kHepsiGorunur || sayi >= 1 || durum == secili);
            // A current count is appended even when it is 0, as in "Aktif · 0"; without a current
            // reply the bare label stands.
            cip->setEtiket(guncel ? Tur<T>::etiket(durum) + QStringLiteral(" · ") + QString::number(sayi)
                                  : Tur<T>::etiket(durum));
        }

        QPalette p = cizgi_->palette();
        // The line turns blue only when a page is already on show and another is loading. On the
        // very first load it stays transparent.
        p.setColor(QPalette::Window,
                   d.yukleniyor() && d.sonSayfa() ? QColor::fromRgba(mavi600) : QColor(Qt::transparent));
        cizgi_->setPalette(p);

        // Copied into the closure below: 37 recipes on the second page give "37 reçete · sayfa 2".
        const QString birim = Tur<T>::sayimBirimi();
        DpxListeKarti::Gorunum g = listeGorunumu(
            *denetleyici_, {.hataMetni = urHataMetni,
                            .bos = {.simge = Ikon{0xf275}, .metin = Tur<T>::bosMetni()},
                            .bosAdi = QStringLiteral("urBos"),
                            .sayfaMetni = [birim](const DpxSayfaHesabi &h) {
                                return QString::number(h.toplam) + birim + QString::number(h.sayfa);
                            }});
        // The pager is the shown query's: none while a new query's page is on its way.
        if (!guncel)
            g.sayfalama.reset();
        kart_->ayarla(std::move(g));
        // Only the list state has rows to fill in. The dereference of the last page just below
        // relies on this return.
        if (kart_->hal() != DpxListeKarti::Hal::liste)
            return;
        const UrListe<T> &liste = *d.sonSayfa();
        const int adet = int(liste.satirlar.size());
        // Rows are made when first shown: a page turn costs the rows in view only.
        const UrSekmeEylemleri eylemler = eylemler_;
        // The row builder is called long after this function has returned, so it owns its summary,
        // its actions and its rows.
        const std::optional<UrOzet> ozetKopya = ozet_.durum().deger;
        // QList shares its data, so this copy is cheap. It also keeps the rows in step with the
        // count given to the table when the controller moves on to another page.
        QList<T> satirlar = liste.satirlar;
        kart_->tablo()->satirKurucuAyarla(adet, [satirlar, ozetKopya, eylemler](int i) {
            return Tur<T>::satir(satirlar.at(i), ozetKopya ? &*ozetKopya : nullptr, eylemler);
        });
    }

    Kapsayici &oturum_;
    UrSekmeEylemleri eylemler_;
    // Kept as a member so that the summary is watched for as long as the tab lives.
    UrOzetSaglayici::Izleme ozet_;
    UrListeDenetleyici<T> *denetleyici_;
    // Each state with its chip, in the order shown, the empty state first. The chips belong to the
    // bar, not to this list.
    QList<std::pair<QString, DpxDugme *>> cipler_;
    DpxGirdi *ara_;
    DpxDugme *yeni_;
    QWidget *cizgi_;
    DpxListeKarti *kart_;
};

} // namespace

// The tab comes without a parent: the caller takes ownership by placing it in a layout or under a
// widget.
QWidget *urRecetelerSekmesi(Kapsayici &oturum, UrSekmeEylemleri eylemler) {
    return new UrListeSekmesi<UrRecete>(oturum, std::move(eylemler));
}

QWidget *urEmirlerSekmesi(Kapsayici &oturum, UrSekmeEylemleri eylemler) {
    return new UrListeSekmesi<UrEmir>(oturum, std::move(eylemler));
}

} // namespace tarvix
