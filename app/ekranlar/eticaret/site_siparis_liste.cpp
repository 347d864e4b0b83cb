/*
 * Shows one page of store orders as a table card with a carrier filter strip and a pager. goster()
 * stores the input and copies the panel, and ciz() redraws everything from girdi_, panel_ and the
 * carrier choice kargo_; a new choice on the strip runs ciz() again without new input. satir()
 * turns one order into cells in the column order of sutunlar(). gosterilen_ holds the orders
 * behind the visible rows, and eventFilter() uses it to map a clicked row to its order number, so
 * both have to change together.
 */
#include "app/ekranlar/eticaret/site_siparis_liste.h"

#include "app/core/metin.h"
#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/eticaret/site_siparis_bicim.h"
#include "app/ekranlar/ortak/kargo_adi.h"
#include "app/ekranlar/ortak/kargo_filtresi.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace tarvix {

namespace {

using namespace Tema::Palet;

const QString kEksi = QStringLiteral("−"); // U+2212 before a deduction

struct DurumRenkleri {
    QRgb zemin, yazi, cizgi, serit;
};

// Any kind not listed, an empty one included, falls through to the green set.
DurumRenkleri durumRenkleri(const QString &tur) {
    if (tur == u"pending")
        return {amber50, amber700, amber200, amber500};
    if (tur == u"shipped")
        return {turkuaz50, turkuaz700, turkuaz200, gok500};
    if (tur == u"return")
        return {pembe50, pembe800, pembe200, pembe600};
    if (tur == u"cancel")
        return {kirmizi50, kirmizi700, kirmizi200, kirmizi500};
    return {yesil50, yesil800, yesil200, yesil600};
}

// The first colour is the background, the second the text: the kehribar and siteBilgi backgrounds
// take dark text, the others white. An unknown name gets siteIkincil.
std::pair<QRgb, QRgb> ygRenkleri(const QString &renk) {
    if (renk == u"success")
        return {siteBasari, beyaz};
    if (renk == u"warning")
        return {kehribar, kul900};
    if (renk == u"info")
        return {siteBilgi, kul900};
    if (renk == u"danger")
        return {siteTehlike, beyaz};
    if (renk == u"primary")
        return {siteBirincil, beyaz};
    return {siteIkincil, beyaz};
}

DpxYaziStili stil(qreal boyut, int agirlik, QRgb renk) {
    DpxYaziStili s;
    s.boyut = boyut;
    s.agirlik = agirlik;
    s.renk = QColor::fromRgb(renk);
    return s;
}

DpxParca etiket(const QString &metin) {
    return DpxParca::metin(metin, stil(11.5, QFont::Normal, gri500));
}

DpxParca deger(const QString &metin, QRgb renk = kul900) {
    return DpxParca::metin(metin, stil(12, QFont::Bold, renk));
}

DpxHucreSatiri cift(const QString &e, const QString &d, QRgb renk = kul900) {
    return {etiket(e), deger(d, renk)};
}

DpxParca baslikParca(const QString &metin) {
    return DpxParca::metin(buyukHarf(metin), stil(10, QFont::Bold, gri400));
}

DpxParca takipParca(const QString &adres) {
    DpxParca::Baglanti b;
    b.metin = QStringLiteral("Takip Et");
    // The address is captured by value because the action runs on a later click, when the row data
    // may have been replaced. ssTakipEt tests it again, so one that is not http or https opens
    // nothing.
    b.eylem = [adres] {
        ssTakipEt(adres);
    };
    b.stil = stil(12, QFont::DemiBold, mavi600);
    b.ipucu = adres;
    return DpxParca{b};
}

DpxPill::Veri pill(const QString &metin, QRgb arka, QRgb yazi, Ikon ikon = {}) {
    return DpxPill::Veri{metin, QColor::fromRgb(arka), QColor::fromRgb(yazi), ikon};
}

// satir() must return its cells in exactly this order. The six flexible weights add up to 100, and
// the action column stays at a fixed 126.
QList<DpxSutun> sutunlar() {
    return {DpxSutun::esnek(QStringLiteral("Sipariş"), 15),
            DpxSutun::esnek(QStringLiteral("Müşteri"), 20),
            DpxSutun::esnek(QStringLiteral("Ödeme / Kargo"), 16),
            DpxSutun::esnek(QStringLiteral("Tutarlar"), 16, true),
            DpxSutun::esnek(QStringLiteral("POS"), 15, true),
            DpxSutun::esnek(QStringLiteral("Durum"), 18),
            DpxSutun::sabit(QStringLiteral("İşlem"), 126)};
}

} // namespace

bool ssHttpMi(const QString &adres) {
    return adres.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           adres.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

void ssTakipEt(const QString &adres) {
    // Only a web address leaves the program, through the one opener of outside pages.
    const QString a = adres.trimmed();
    if (ssHttpMi(a))
        siteyiAc(a);
}

SsListeKarti::SsListeKarti(QWidget *ust) : DpxListeKarti(sutunlar(), kEnAzGenislik, ust) {
    setObjectName(QStringLiteral("ssListeKarti"));
    serit_ = new KargoFiltreSeridi(
        {}, std::nullopt,
        [this](KargoFiltreSeridi::Secim secim) {
            // The choice has to be stored before the redraw, because ciz() reads it from kargo_.
            kargo_ = std::move(secim);
            ciz();
        },
        QColor::fromRgb(civit600));
    ustKoy(serit_);
    tablo()->setObjectName(QStringLiteral("ssSiparisTablosu"));
    // Mouse events of a scroll area arrive at its viewport, so the filter is installed there and
    // not on the table itself.
    tablo()->viewport()->installEventFilter(this);
}

QString SsListeKarti::durumEtiketi(const SsPanel &panel, const SsPanelSorgu &sorgu) {
    // A chosen status wins over the tab. If the panel does not list its id, the id itself is
    // shown, so the heading never goes blank for a set status.
    if (!sorgu.durum.isEmpty()) {
        for (const auto &[id, ad] : panel.durumlar)
            if (id == sorgu.durum)
                return ad;
        return sorgu.durum;
    }
    return ssSekmeEtiketi(sorgu.sekme);
}

QList<SsPanelSatir> SsListeKarti::suzulmus(const SsPanel &panel, const std::optional<QString> &kargo) {
    // The strip works on raw carrier texts while the choice is compared with kargoAdi() of each,
    // so different raw texts with the same resulting name pass together. Only the orders of the
    // loaded page are filtered.
    QStringList hamlar;
    for (const SsPanelSatir &s : panel.satirlar)
        hamlar << s.kargoHam();
    // A choice that no longer fits this page counts as none, without being forgotten.
    if (!kargo || !KargoFiltreSeridi::gecerli(kargo, hamlar))
        return panel.satirlar;
    QList<SsPanelSatir> l;
    for (const SsPanelSatir &s : panel.satirlar)
        if (kargoAdi(s.kargoHam()) == *kargo)
            l << s;
    return l;
}

DpxSatir SsListeKarti::satir(const SsPanelSatir &s, bool secili,
                             const std::function<void(const QString &)> &sec) {
    const QString no = s.siparisNo;
    // Both the callback and the number are copied, since the link and the button call this long
    // after the reference s has ended. An empty callback makes the click do nothing.
    const auto secEylemi = [sec, no] {
        if (sec)
            sec(no);
    };
    // SİPARİŞ
    DpxParca numara = DpxParca::ad(u'#' + no, secEylemi, QFont::Bold);
    // This relies on DpxParca::ad building a link part: std::get throws if the part holds another
    // kind.
    if (secili)
        std::get<DpxParca::Baglanti>(numara.icerik).stil.renk = QColor::fromRgb(mavi600);
    const DpxHucre siparis =
        DpxHucre::satirlar({{numara},
                            {DpxParca::simge(Ikon{0xf133, IkonStili::Cizgi}, QColor::fromRgb(gri400), 10),
                             DpxParca::metin(ssTarih(s.siparisTarih), stil(11.5, QFont::Normal, gri600))},
                            {DpxParca::pill(pill(QStringLiteral("# ID: %1").arg(s.id), gri100, gri500))}});
    // MÜŞTERİ
    QList<DpxHucreSatiri> musteri{{DpxParca::metin(s.musteri.isEmpty() ? QStringLiteral("—") : s.musteri,
                                                   stil(12.5, QFont::Bold, kul900))}};
    if (!s.eposta.isEmpty())
        musteri.push_back({DpxParca::simge(Ikon{0xf0e0, IkonStili::Cizgi}, QColor::fromRgb(gri400), 10),
                           DpxParca::metin(s.eposta, stil(11.5, QFont::Normal, gri600))});
    if (!s.telefon.isEmpty())
        musteri.push_back({DpxParca::simge(Ikon{0xf095}, QColor::fromRgb(gri400), 10),
                           DpxParca::metin(s.telefon, stil(11.5, QFont::Normal, gri600))});
    // The district appears only together with a city: "Ankara" and "Çankaya" give "Ankara /
    // Çankaya", while a district alone adds no line.
    if (!s.sehir.isEmpty())
        musteri.push_back(
            {DpxParca::simge(Ikon{0xf3c5}, QColor::fromRgb(gri400), 10),
             DpxParca::metin(s.ilce.isEmpty() ? s.sehir : s.sehir + QStringLiteral(" / ") + s.ilce,
                             stil(11.5, QFont::Normal, gri600))});
    // ÖDEME / KARGO
    QList<DpxHucreSatiri> odeme{
        cift(QStringLiteral("Ödeme"), s.odemeAd.isEmpty() ? QStringLiteral("—") : s.odemeAd)};
    if (!s.kargoBilgi.secilen.isEmpty())
        odeme.push_back(cift(QStringLiteral("Seçilen Kargo"), s.kargoBilgi.secilen));
    // firmaGoster decides whether the line exists at all. With it set, an empty company still
    // shows, as a dash.
    if (s.kargoBilgi.firmaGoster)
        odeme.push_back(cift(QStringLiteral("Kargo Firma"),
                             s.kargoBilgi.firma.isEmpty() ? QStringLiteral("—") : s.kargoBilgi.firma));
    // A web address becomes a link, other text such as a bare tracking number is shown as it is,
    // and an empty value gives a dash.
    if (ssHttpMi(s.kargoTakip))
        odeme.push_back({etiket(QStringLiteral("Takip")), takipParca(s.kargoTakip)});
    else
        odeme.push_back(
            cift(QStringLiteral("Takip"), s.kargoTakip.isEmpty() ? QStringLiteral("—") : s.kargoTakip));
    // TUTARLAR
    QList<DpxHucreSatiri> tutar{cift(QStringLiteral("Ara Tutar"), ssPara(s.araTutar)),
                                cift(QStringLiteral("KDV"), ssPara(s.kdvTutar)),
                                cift(QStringLiteral("Kargo"), ssPara(s.kargoTutar))};
    // The two expense lines appear only for amounts above zero, while the discount line below is
    // always there, even for a discount of 0.
    if (s.kargoGideri > 0)
        tutar.push_back(cift(QStringLiteral("Kargo Gideri"), kEksi + ssPara(s.kargoGideri), kirmizi600));
    if (s.ygKargoGideri > 0)
        tutar.push_back(
            cift(QStringLiteral("Yeniden Gönd. Kargo"), kEksi + ssPara(s.ygKargoGideri), kirmizi600));
    tutar.push_back(cift(QStringLiteral("İndirim"), kEksi + ssPara(s.indirimTutar), kirmizi600));
    tutar.push_back({etiket(QStringLiteral("Toplam")),
                     DpxParca::metin(ssPara(s.toplamTutar), stil(13, QFont::ExtraBold, kul900))});
    // POS
    QList<DpxHucreSatiri> pos;
    // The test is for a missing value, not for zero: a paid amount of 0 still gets the full set of
    // lines. It also guards the dereference in the other branch.
    if (!s.posOdenen) {
        pos.push_back(cift(QStringLiteral("POS"), QStringLiteral("—")));
    } else {
        pos.push_back(cift(QStringLiteral("Ödenen"), ssPara(*s.posOdenen)));
        if (s.posIade > 0)
            pos.push_back(cift(QStringLiteral("İade Edilen"), kEksi + ssPara(s.posIade), kirmizi600));
        // The remainder is shown for a partial refund only. With 500 paid and 200 refunded the
        // cell lists paid, refunded and remaining; once posTamIade is set, the remaining line
        // gives way to the refund note at the end.
        if (s.posIade > 0 && !s.posTamIade)
            pos.push_back(cift(QStringLiteral("Kalan"), ssPara(s.posKalan)));
        // The rate is printed with two decimals and a comma, so 2.5 reads " · %2,50" after the
        // commission.
        if (s.posOran > 0) {
            pos.push_back(
                cift(QStringLiteral("Komisyon"), ssPara(s.posKomisyon) + QStringLiteral(" · %") +
                                                     QString::number(s.posOran, 'f', 2).replace(u'.', u',')));
        } else {
            // A rate of zero or less counts as not entered, so the cell says so and explains it in
            // the tooltip instead of showing a commission amount.
            DpxParca t = DpxParca::metin(QStringLiteral("Tanımsız"), stil(12, QFont::Bold, gri500));
            std::get<DpxParca::Metin>(t.icerik).ipucu = QStringLiteral("Site POS komisyon oranı girilmemiş");
            pos.push_back({etiket(QStringLiteral("Komisyon")), t});
        }
        if (s.posTamIade)
            pos.push_back({DpxParca::simge(Ikon{0xf00c}, QColor::fromRgb(yesil600), 10),
                           DpxParca::metin(QStringLiteral("Ücret iadesi yapıldı"),
                                           stil(11.5, QFont::DemiBold, yesil700))});
    }
    // DURUM
    const DurumRenkleri r = durumRenkleri(s.durumTur);
    QList<DpxHucreSatiri> durum{
        {baslikParca(QStringLiteral("Sipariş Durumu"))},
        {DpxParca::pill(
            pill(s.durumEtiket.isEmpty() ? QStringLiteral("—") : s.durumEtiket, r.zemin, r.yazi))}};
    if (!s.kargoDurum.isEmpty()) {
        durum.push_back({baslikParca(QStringLiteral("Kargo Durumu"))});
        durum.push_back({DpxParca::pill(pill(s.kargoDurum, turkuaz50, turkuaz700, Ikon{0xf0d1}))});
    }
    // Each re-shipment adds its own heading and badge, so an order with two of them gets two such
    // pairs below its status.
    for (const SsPanelYg &y : s.yenidenGonderimler) {
        durum.push_back({baslikParca(QStringLiteral("Yeniden Gönderim · ") + y.sebepAd)});
        const auto [arka, yazi] = ygRenkleri(y.renk);
        DpxParca rozet =
            DpxParca::pill(pill(y.firma.isEmpty() ? y.durumAd : y.durumAd + QStringLiteral(" · ") + y.firma,
                                arka, yazi, Ikon{0xf021}));
        // The reference is reachable only through the badge's tooltip, which keeps the line down
        // to state and company.
        std::get<DpxParca::Pill>(rozet.icerik).ipucu = u'#' + y.ref;
        DpxHucreSatiri satirY{rozet};
        if (!y.takipUrl.isEmpty())
            satirY.push_back(takipParca(y.takipUrl));
        durum.push_back(satirY);
    }
    // İŞLEM
    DpxParca::Dugme detay;
    detay.etiket = QStringLiteral("Detay");
    detay.eylem = secEylemi;
    return {siparis,
            DpxHucre::satirlar(musteri),
            DpxHucre::satirlar(odeme),
            DpxHucre::satirlar(tutar),
            DpxHucre::satirlar(pos),
            DpxHucre::satirlar(durum),
            DpxHucre::parca(DpxParca::dugme(detay))};
}

void SsListeKarti::goster(Girdi girdi) {
    girdi_ = std::move(girdi);
    // The panel is copied because ciz() can run again later, on a carrier choice. Input without a
    // panel clears the old copy, and the card goes back to loading.
    if (girdi_.panel)
        panel_ = *girdi_.panel;
    else
        panel_.reset();
    ciz();
}

void SsListeKarti::ciz() {
    if (!panel_) {
        ayarla({.hal = Hal::yukleniyor});
        return;
    }
    const SsPanel &p = *panel_;
    baslikAyarla(Ikon{0xf03a}, QColor::fromRgb(civit600),
                 QStringLiteral("Sipariş Listesi  ·  ") + ssSayi(p.toplam),
                 p.ayEtiket + QStringLiteral(" • Durum: ") + durumEtiketi(p, girdi_.sorgu));
    QStringList hamlar;
    for (const SsPanelSatir &s : p.satirlar)
        hamlar << s.kargoHam();
    // Only the strip is told that a choice missing from this page is inactive. kargo_ keeps it, so
    // the filter applies again on a later page that has that carrier.
    const std::optional<QString> etkin = KargoFiltreSeridi::gecerli(kargo_, hamlar) ? kargo_ : std::nullopt;
    serit_->ayarla(hamlar, etkin);
    // suzulmus() makes the same validity test on the same texts, so the strip's active choice and
    // the visible rows agree.
    gosterilen_ = suzulmus(p, kargo_);

    Gorunum g;
    g.hal = gosterilen_.isEmpty() ? Hal::bos : Hal::liste;
    g.bos = DpxBos::Ayar{.simge = Ikon{0xf05a}, .metin = QStringLiteral("Kayıt bulunamadı.")};
    g.bosAdi = QStringLiteral("ssBos");
    // A single page needs no pager. Its totals come from the panel and describe the whole result,
    // not the rows left after the carrier choice.
    if (p.sayfaSayisi > 1) {
        DpxSayfalama::Ayar s;
        s.sayfa = p.sayfa;
        s.sayfaSayisi = p.sayfaSayisi;
        s.toplam = p.toplam;
        s.sayfalar = ssSayfaPenceresi(p.sayfa, p.sayfaSayisi);
        s.sayim = QStringLiteral("%1 sipariş").arg(ssSayi(p.toplam));
        s.mesgul = girdi_.yukleniyor;
        // The callback is copied into the lambda, so the pager does not reach into girdi_, which
        // the next goster() replaces.
        s.sayfaDegisti = [f = girdi_.sayfa](int sayfa) {
            if (f)
                f(sayfa);
        };
        g.sayfalama = s;
    }
    ayarla(std::move(g));
    // g has been moved from by now, so the decision rests on gosterilen_. With no orders the empty
    // notice is showing and the table is left untouched.
    if (gosterilen_.isEmpty())
        return;
    QList<DpxSatir> satirlar;
    QList<QColor> zeminler;
    for (const SsPanelSatir &s : gosterilen_) {
        const bool secili = girdi_.secili && *girdi_.secili == s.siparisNo;
        satirlar << satir(s, secili, girdi_.sec);
        // Every row adds an entry, an invalid colour when it is not selected, because the
        // backgrounds are matched to the rows by position.
        zeminler << (secili ? QColor::fromRgb(seciliSatir) : QColor());
    }
    tablo()->satirlariAyarla(std::move(satirlar));
    tablo()->satirZeminleriAyarla(std::move(zeminler));
}

bool SsListeKarti::eventFilter(QObject *nesne, QEvent *olay) {
    // A click anywhere on a row opens its order, unless it pressed one of the row's own controls
    // (a tracking link opens its page and nothing else).
    if (nesne == tablo()->viewport() && olay->type() == QEvent::MouseButtonRelease) {
        auto *fare = static_cast<QMouseEvent *>(olay);
        const QModelIndex i = tablo()->indexAt(fare->position().toPoint());
        // The hand cursor serves as the sign that the pointer is over a link or button. A control
        // that showed another cursor would also trigger the row click.
        const bool parcaUzerinde = tablo()->viewport()->cursor().shape() == Qt::PointingHandCursor;
        // The row is checked against gosterilen_ before it is used as an index. The valid index
        // rules out clicks below the last row.
        if (fare->button() == Qt::LeftButton && i.isValid() && !parcaUzerinde &&
            i.row() < gosterilen_.size() && girdi_.sec) {
            const QString no = gosterilen_[i.row()].siparisNo;
            // The call waits until the table has finished with this release, since opening an
            // order can lead to goster() and new rows. The number is copied beforehand for the
            // same reason, the callback is tested again when it runs, and a destroyed card cancels
            // the timer.
            QTimer::singleShot(0, this, [this, no] {
                if (girdi_.sec)
                    girdi_.sec(no);
            });
        }
    }
    // The event is passed on even when it opened an order, so the base card's own handling still
    // takes place.
    return DpxListeKarti::eventFilter(nesne, olay);
}

} // namespace tarvix
