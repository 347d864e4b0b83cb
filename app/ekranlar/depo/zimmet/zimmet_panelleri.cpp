/*
 * Draws the body of the asset screen from a page and its query, and hands clicks back through the
 * callbacks of eylemler_. ayarla is the way in: it sets the counters, forgets the widgets of the
 * last draw and fills one of three panels. Each panel calls kartHazirla first, because the pills,
 * the empty state and the tables go into the layouts it has made and emptied. The search box is
 * one widget moved between cards, while the panels' other content is built anew at each draw.
 */
#include "app/ekranlar/depo/zimmet/zimmet_panelleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/zimmet/zimmet_kurallari.h"
#include "app/kit/depo_form.h"
#include "app/kit/depo_stil.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The people table's width counts on this: 700 for its six fixed columns (80 + 110 + 140 + 110 +
// 110 + 150), 250 for this cell and 30 more make 980. A wider cell widens the table with it.
constexpr qreal kKisiGenisligi = 250;
constexpr qreal kKisiYuksekligi = 36;

QColor gri() {
    return QColor::fromRgba(P::gri500);
}

QString tireli(const QString &s) {
    return s.isEmpty() ? QStringLiteral("—") : s;
}

// The holder's cell: the avatar, the name in bold (blue under the mouse) and a grey line under it.
DpxParca kisiParcasi(const QString &ad, const QString &alt, std::function<void()> ac) {
    // One drawing serves both states, and uzerinde changes only the colour of the name. The texts
    // are captured by value, because the cell is painted long after the record it came from was
    // read.
    const auto ciz = [ad, alt](QPainter &p, const QRectF &r, bool uzerinde) {
        // The avatar is centred in the height: in a cell of 36 it leaves 2 above and 2 below. The
        // text starts 10 to its right, so a cell 250 wide has 250 - 42 = 208 left for it.
        const QRectF avatar(r.left(), r.top() + (r.height() - 32) / 2, 32, 32);
        zimmetAvatarCiz(p, avatar, ad);
        const qreal x = avatar.right() + 10;
        // Kept from going below 0, so a cell narrower than the avatar does not ask for text of
        // negative width.
        const qreal w = std::max<qreal>(0, r.right() - x);
        QFont kalin = dpxYazi(12.8, QFont::Bold);
        QFont ince = dpxYazi(11, QFont::Normal);
        p.save();
        p.setFont(kalin);
        p.setPen(QColor::fromRgba(uzerinde ? P::mavi600 : P::gri900));
        // The name sits at the bottom of the upper part and the grey line at the top of the lower
        // one, so they stay close together. In a height of 36 the parts are 19 and 17.
        p.drawText(QRectF(x, r.top(), w, r.height() / 2 + 1), Qt::AlignLeft | Qt::AlignBottom,
                   QFontMetricsF(kalin).elidedText(tireli(ad), Qt::ElideRight, w));
        p.setFont(ince);
        p.setPen(gri());
        p.drawText(QRectF(x, r.top() + r.height() / 2 + 1, w, r.height() / 2 - 1),
                   Qt::AlignLeft | Qt::AlignTop, QFontMetricsF(ince).elidedText(alt, Qt::ElideRight, w));
        p.restore();
    };
    DpxParca parca = DpxParca::ozel(QSizeF(kKisiGenisligi, kKisiYuksekligi),
                                    [ciz](QPainter &p, const QRectF &r) { ciz(p, r, false); });
    // std::get throws for any other kind of content, so this relies on DpxParca::ozel having made
    // an Ozel.
    auto &o = std::get<DpxParca::Ozel>(parca.icerik);
    o.eylem = std::move(ac);
    o.uzerindeCiz = [ciz](QPainter &p, const QRectF &r) {
        ciz(p, r, true);
    };
    // The name may be drawn cut with an ellipsis; the tooltip gives it whole.
    o.ipucu = ad;
    return parca;
}

// The product cell: the name (two lines at most), then code and barcode in grey when there are any.
DpxHucre urunHucresi(const ZimmetSatiri &z) {
    QList<DpxHucreSatiri> satirlar{
        {DpxParca::metin(tireli(z.kartAd), {.agirlik = QFont::DemiBold, .enFazlaSatir = 2})}};
    QStringList kodlar;
    // Empty ones are dropped before joining, so a lone barcode gets no separator and a product
    // with neither gets no second line.
    for (const QString &k : {z.kartKod, z.barkod})
        if (!k.isEmpty())
            kodlar << k;
    if (!kodlar.isEmpty())
        satirlar.append({DpxParca::metin(kodlar.join(QStringLiteral(" · ")), {.boyut = 11, .renk = gri()})});
    return DpxHucre::satirlar(satirlar);
}

DpxHucre miktarHucresi(const ZimmetSatiri &z) {
    return DpxHucre::satirlar({{DpxParca::metin(dpxSay(z.miktar), {.agirlik = QFont::Bold}),
                                DpxParca::metin(z.birim, {.renk = gri()})}});
}

DpxHucre monoHucre(const QString &metin) {
    return DpxHucre::metin(metin, {.mono = true});
}

// No date means an open-ended assignment. The red line needs both the late flag and a day count
// above 0: 3 gives "3 gün gecikti", while a late line without a count shows its date alone.
DpxHucre iadeTarihiHucresi(const ZimmetSatiri &z) {
    if (z.beklenenIade.isEmpty())
        return DpxHucre::metin(QStringLiteral("Süresiz"), {.renk = gri()});
    QList<DpxHucreSatiri> satirlar{{DpxParca::metin(depoTarihMetni(z.beklenenIade), {.renk = gri()})}};
    if (z.gecikmis && z.gecikmeGun.value_or(0) > 0)
        satirlar.append({DpxParca::metin(
            QString::number(*z.gecikmeGun) + QStringLiteral(" gün gecikti"),
            {.boyut = 11.5, .agirlik = QFont::Bold, .renk = QColor::fromRgba(P::kirmizi600)})});
    return DpxHucre::satirlar(satirlar);
}

DpxParca dugme(const QString &etiket, std::function<void()> eylem, bool birincil = false) {
    return DpxParca::dugme(
        {.etiket = etiket, .birincil = birincil, .eylem = std::move(eylem), .ic = {10, 5, 10, 5}});
}

// Takes its colours by tone name as zimmetDurumPili does, so "giris" and "cikis" look the same in
// both kinds of pill.
DpxPill::Veri tonluPil(const QString &metin, const char *ton) {
    const auto [arka, yazi] = DpxPill::pillRenkleri(QString::fromLatin1(ton));
    return {.metin = metin, .arka = arka, .yazi = yazi, .ikon = {}};
}

// A department hides whether the holder has a user account; only without one does the user id
// decide the text. The detail panel does not use this, as it shows both.
QString kisiTuru(const QString &departman, const std::optional<qint64> &userId) {
    if (!departman.isEmpty())
        return departman;
    return userId ? QStringLiteral("Sistem kullanıcısı") : QStringLiteral("Sistem dışı kişi");
}

} // namespace

// ---- avatar

ZimmetAvatar::ZimmetAvatar(const QString &ad, int boyut, QWidget *ust) : QWidget(ust), ad_(ad) {
    setObjectName(QStringLiteral("zimmetAvatar"));
    setFixedSize(boyut, boyut);
}

QString ZimmetAvatar::harfler() const {
    return zimmetBasHarfler(ad_);
}

// The same drawing as in the people table, so a holder keeps the same letters and colour when
// opened.
void ZimmetAvatar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    zimmetAvatarCiz(p, QRectF(rect()), ad_);
}

// ---- body

ZimmetGovdesi::ZimmetGovdesi(DpxGirdi *arama, Eylemler eylemler, QWidget *ust)
    : QWidget(ust), arama_(arama), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("zimmetGovdesi"));
    auto *d = dpxDikeyDuzen(this, 14);
    kpiler_ = new DepoKpiSirasi;
    kpiler_->setObjectName(QStringLiteral("zimmetKpileri"));
    d->addWidget(kpiler_);
    kartYeri_ = dpxDikeyDuzen();
    d->addLayout(kartYeri_);
    // The box is handed in and must not be null. It becomes a hidden child of the body until
    // kartHazirla places it in a list's card.
    arama_->setParent(this);
    arama_->hide();
}

// Makes the card ready for a panel named by tur. A new card is built only when tur differs from
// the last one; otherwise the card stays and just its layouts are emptied, so a redraw after a
// search leaves the box where it is. It sets pilKabi_, icerik_ and ustYeri_, and so must run
// before anything is added to them.
void ZimmetGovdesi::kartHazirla(const QString &tur, const QString &baslik, const QString &alt, Ikon simge) {
    baslik_ = baslik;
    altBaslik_ = alt;
    if (tur != tur_) {
        // The search box outlives the card it stands in; it is moved only when the panel changes,
        // never while the user types in it.
        arama_->setParent(this);
        arama_->hide();
        // Deleted later rather than at once, because the click that led here may come from a
        // widget inside this card. The box has already been taken out, or it would be destroyed
        // with it. On the first draw there is no card yet.
        if (kart_)
            kart_->deleteLater();
        tur_ = tur;
        auto *baslikKabi = new QWidget;
        baslikYeri_ = dpxDikeyDuzen(baslikKabi);
        auto *govde = new QWidget;
        auto *g = dpxDikeyDuzen(govde, 12, {16, 12, 16, 16});
        // Holds the holder's header in the detail. The lists keep it hidden, but it exists there
        // too, so ustYeri_ can be emptied below without a test.
        auto *ustKabi = new QWidget;
        ustKabi->setVisible(tur == u"detay");
        ustYeri_ = dpxDikeyDuzen(ustKabi);
        g->addWidget(ustKabi);
        auto *serit = new QWidget;
        auto *sd = dpxYatayDuzen(serit, 12);
        pilKabi_ = new QWidget;
        new SarmaliDuzen(6, 6, false, pilKabi_);
        // The pills take all the spare width and wrap, while the box keeps its 240 at the top
        // right, level with the first row of pills.
        sd->addWidget(pilKabi_, 1);
        // In the detail the box is left hidden under the body, outside the card.
        if (tur != u"detay") {
            arama_->setFixedWidth(240);
            sd->addWidget(arama_, 0, Qt::AlignTop);
            arama_->show();
        }
        g->addWidget(serit);
        auto *icerikKabi = new QWidget;
        icerik_ = dpxDikeyDuzen(icerikKabi, 12);
        g->addWidget(icerikKabi);
        kart_ = new DpxKart(tur == u"detay" ? nullptr : baslikKabi, govde);
        // The detail's card has no heading, so this widget was given to no one and must be deleted
        // here. Its layout goes with it, so baslikYeri_ may be used only when tur is not "detay",
        // as the last block of this function does.
        if (tur == u"detay")
            delete baslikKabi;
        kart_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        kartYeri_->addWidget(kart_);
    }
    // Done for a kept card and a new one alike, so a panel always starts from empty layouts and
    // never adds its rows below the previous ones.
    depoDuzeniBosalt(icerik_);
    depoDuzeniBosalt(ustYeri_);
    depoDuzeniBosalt(pilKabi_->layout());
    // The heading is made again at each draw, since the count in its second line changes with the
    // page.
    if (tur != u"detay") {
        depoDuzeniBosalt(baslikYeri_);
        baslikYeri_->addWidget(new DpxKartBasligi(simge, QColor::fromRgba(P::mavi600), baslik, alt));
    }
}

// Each pill carries the complete query it leads to, fixed when it is drawn, so a click needs no
// knowledge of the current state. The pills are appended to piller_, which ayarla clears
// beforehand.
void ZimmetGovdesi::pilleriKur(const QList<Pil> &piller) {
    const auto filtrele = eylemler_.filtrele;
    for (const Pil &p : piller) {
        const ZimmetSorgusu hedef = p.hedef;
        auto *w = new DepoFiltrePili(
            p.metin, p.secili,
            [filtrele, hedef] {
                if (filtrele)
                    filtrele(hedef);
            },
            p.simge);
        pilKabi_->layout()->addWidget(w);
        piller_.append(w);
    }
}

void ZimmetGovdesi::bosKoy(const QString &metin, QList<DpxDugme *> eylemler) {
    QList<QWidget *> w;
    for (DpxDugme *e : eylemler)
        w << e;
    // The buttons go into the empty state as plain widgets; bosEylemleri_ keeps them with their
    // own type.
    bos_ = new DpxBos({.simge = Ikon{0xf2c2}, .metin = metin, .eylemler = w});
    bosEylemleri_ = eylemler;
    icerik_->addWidget(depoBosGenislet(bos_));
}

// Null whenever the last draw made no paging bar, as in the people view, the detail and a record
// list of one page. The two functions below follow the same rule.
QLabel *ZimmetGovdesi::sayfaMetni() const {
    return sayfalama_ ? sayfalama_->sayimEtiketi() : nullptr;
}

DpxDugme *ZimmetGovdesi::onceki() const {
    return sayfalama_ ? sayfalama_->gidilenOnceki() : nullptr;
}

DpxDugme *ZimmetGovdesi::sonraki() const {
    return sayfalama_ ? sayfalama_->gidilenSonraki() : nullptr;
}

void ZimmetGovdesi::ayarla(const ZimmetSayfasi &sayfa, const ZimmetSorgusu &sorgu) {
    // The row of counters is kept between draws and only hidden, unlike the panel's widgets.
    kpiler_->setVisible(sayfa.kpi.has_value());
    if (sayfa.kpi) {
        const ZimmetKpi &k = *sayfa.kpi;
        const auto filtrele = eylemler_.filtrele;
        // Worked out now and captured by value, because the counter can be clicked after sorgu, a
        // reference, is gone.
        const ZimmetSorgusu gecikmis = sorgu.listeye().kopya({.durum = QStringLiteral("gecikmis")});
        kpiler_->ayarla({{.simge = Ikon{0xf0c0},
                          .ton = DpxRenk::mor,
                          .baslik = QStringLiteral("Zimmetli Kişi"),
                          .deger = sayiTr(double(k.kisiSayisi)),
                          .birim = QStringLiteral("kişi")},
                         {.simge = Ikon{0xf2c2},
                          .ton = DpxRenk::mavi,
                          .baslik = QStringLiteral("Zimmetli Kalem"),
                          .deger = sayiTr(double(k.aktif)),
                          .birim = QStringLiteral("kalem")},
                         {.simge = Ikon{0xf0d6},
                          .ton = DpxRenk::yesil,
                          .baslik = QStringLiteral("Zimmetteki Değer"),
                          .deger = sayiTr(k.toplamDeger),
                          .birim = QStringLiteral("₺")},
                         {.simge = Ikon{0xf252},
                          .ton = DpxRenk::amber,
                          .baslik = QStringLiteral("İade Bekleyen"),
                          .deger = sayiTr(double(k.iadeBekleyen)),
                          .birim = QStringLiteral("kalem"),
                          .degerRengi = QColor::fromRgba(P::amber600)},
                         {.simge = Ikon{0xf071},
                          .ton = DpxRenk::kirmizi,
                          .baslik = QStringLiteral("Gecikmiş"),
                          .deger = sayiTr(double(k.gecikmis)),
                          .birim = QStringLiteral("kalem"),
                          .degerRengi = QColor::fromRgba(P::kirmizi600),
                          .dokun = [filtrele, gecikmis] {
                              if (filtrele)
                                  filtrele(gecikmis);
                          }}});
    }
    // These name widgets of the last draw, which kartHazirla is about to remove, so they are
    // dropped first. What the chosen panel does not build then stays null or empty, for example
    // tumunuIade_ outside the detail.
    piller_.clear();
    tablo_ = nullptr;
    bos_ = nullptr;
    bosEylemleri_.clear();
    sayfalama_ = nullptr;
    ozetler_.clear();
    tumunuIade_ = nullptr;
    avatar_ = nullptr;
    kisiAdi_ = kisiAlt_ = nullptr;
    // The same choice in the same order as ZimmetDenetleyici::panel; the two have to change
    // together.
    if (!sorgu.kisi.isEmpty())
        kisiDetayi(sayfa, sorgu);
    else if (sorgu.gorunum == u"kisi")
        kisiListesi(sayfa, sorgu);
    else
        kayitListesi(sayfa, sorgu);
}

// Lists the holders, one row each, with their totals. The heading counts the holders received,
// since this view has no paging bar.
void ZimmetGovdesi::kisiListesi(const ZimmetSayfasi &sayfa, const ZimmetSorgusu &sorgu) {
    kartHazirla(QStringLiteral("kisi"), QStringLiteral("Kimde Ne Var"),
                sayiTr(double(sayfa.kisiler.size())) + QStringLiteral(" kişi"), Ikon{0xf0c0});
    arama_->setIpucu(QStringLiteral("Kişi ya da ürün ara..."));
    // The first two pills change the status only, so the search text stays. The third moves to the
    // record view and clears status and page, because neither was chosen for that list.
    pilleriKur(
        {{QStringLiteral("Tümü"), sorgu.durum.isEmpty(), sorgu.kopya({.durum = QString()})},
         {QStringLiteral("Gecikmişi olanlar"), sorgu.durum == u"gecikmis",
          sorgu.kopya({.durum = QStringLiteral("gecikmis")})},
         {QStringLiteral("Kayıt listesi"), false,
          sorgu.kopya({.gorunum = QStringLiteral("kayit"), .durum = QString(), .page = 0}), Ikon{0xf03a}}});
    if (sayfa.kisiler.isEmpty()) {
        // An empty list has two meanings. With no status and no search nobody holds anything, and
        // a user who may write is offered the first hand-out; otherwise the filter matched no one
        // and no button is shown.
        const bool filtresiz = sorgu.durum.isEmpty() && sorgu.q.isEmpty();
        QList<DpxDugme *> eylemler;
        if (sayfa.yazabilir && filtresiz) {
            const auto yeni = eylemler_.yeniZimmet;
            auto *ilk = new DpxDugme({.etiket = QStringLiteral("İlk zimmeti ver"),
                                      .simge = Ikon{0xf067},
                                      .birincil = true,
                                      .eylem = [yeni] {
                                          if (yeni)
                                              yeni();
                                      }});
            ilk->setObjectName(QStringLiteral("ilkZimmet"));
            eylemler << ilk;
        }
        bosKoy(filtresiz ? QStringLiteral("Kimsede zimmetli ürün yok.")
                         : QStringLiteral("Bu filtreyle eşleşen kişi yok."),
               eylemler);
        return;
    }
    // The holder's cell is drawn kKisiGenisligi wide: the table keeps that room and scrolls sideways.
    tablo_ = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Kişi"), 2), DpxSutun::sabit(QStringLiteral("Kalem"), 80, true),
         DpxSutun::sabit(QStringLiteral("Toplam Adet"), 110, true),
         DpxSutun::sabit(QStringLiteral("Zimmetteki Değer"), 140, true),
         DpxSutun::sabit(QStringLiteral("En Yakın İade"), 110), DpxSutun::sabit(QStringLiteral("Durum"), 110),
         DpxSutun::sabit(QString(), 150, true)},
        700 + kKisiGenisligi + 30);
    tablo_->setObjectName(QStringLiteral("kisiTablosu"));
    const auto ac = eylemler_.kisiAc;
    const auto iade = eylemler_.kisiIade;
    QList<DpxSatir> satirlar;
    for (const ZimmetKisisi &k : sayfa.kisiler) {
        // Copied out of the record, because the buttons are clicked after the loop and the page
        // reference are gone.
        const QString anahtar = k.kisiAnahtar;
        // Shared by the holder's cell and the arrow button, so both open the same person.
        const auto acan = [ac, anahtar] {
            if (ac)
                ac(anahtar);
        };
        const QString alt =
            kisiTuru(k.departman, k.userId) + QStringLiteral(" · ilk zimmet ") + depoTarihMetni(k.enEski);
        DpxHucreSatiri eylem;
        if (sayfa.yazabilir) {
            const QString ad = k.kisiAdi;
            // The question about taking everything back names the lines still held, while the
            // table's column shows kalem, and the two may differ.
            const qint64 kalem = k.aktifKalem;
            eylem << dugme(QStringLiteral("Tümünü Al"), [iade, anahtar, ad, kalem] {
                if (iade)
                    iade(anahtar, ad, kalem);
            });
        }
        // Outside the test above: a user who may not write can still open the holder.
        eylem << DpxParca::dugme({.simge = Ikon{0xf061},
                                  .eylem = acan,
                                  .ipucu = QStringLiteral("Kişinin zimmetleri"),
                                  .ic = {9, 5, 9, 5}});
        // The cells must stand in the order of the columns given to the table. The status pill is
        // green in tone at 0 late lines and reads "2 gecikmiş" at 2.
        satirlar.append(
            {DpxHucre::parca(kisiParcasi(k.kisiAdi, alt, acan)),
             DpxHucre::satirlar({{DpxParca::metin(sayiTr(double(k.kalem)), {.agirlik = QFont::Bold}),
                                  DpxParca::metin(QStringLiteral(" çeşit"), {.renk = gri()})}}),
             DpxHucre(dpxSay(k.toplamAdet) + QStringLiteral(" adet")),
             DpxHucre::metin(sayiTr(k.toplamDeger) + QStringLiteral(" ₺"), {.agirlik = QFont::Bold}),
             DpxHucre(k.enYakinIade.isEmpty() ? QStringLiteral("Süresiz") : depoTarihMetni(k.enYakinIade)),
             DpxHucre::pill(
                 k.gecikmis < 1
                     ? tonluPil(QStringLiteral("Zamanında"), "giris")
                     : tonluPil(QString::number(k.gecikmis) + QStringLiteral(" gecikmiş"), "cikis")),
             DpxHucre::satirlar({eylem})});
    }
    tablo_->satirlariAyarla(std::move(satirlar));
    icerik_->addWidget(tablo_);
}

// Lists single asset lines, page by page. The heading shows toplam, the count over all pages, not
// the number of rows on this one.
void ZimmetGovdesi::kayitListesi(const ZimmetSayfasi &sayfa, const ZimmetSorgusu &sorgu) {
    kartHazirla(QStringLiteral("kayit"), QStringLiteral("Zimmet Kayıtları"),
                sayiTr(double(sayfa.toplam)) + QStringLiteral(" kayıt"), Ikon{0xf03a});
    arama_->setIpucu(QStringLiteral("Kişi, zimmet no, ürün ara..."));
    QList<Pil> piller{{QStringLiteral("Kişi görünümü"), false,
                       sorgu.kopya({.gorunum = QStringLiteral("kisi"), .durum = QString(), .page = 0}),
                       Ikon{0xf0c0}}};
    const std::pair<const char *, const char *> durumlar[] = {
        {"Tümü", ""}, {"Aktif", "aktif"}, {"Gecikmiş", "gecikmis"}, {"İade Edildi", "iade"}};
    // Each status starts again at page 0, since the page now open may not exist in a shorter list.
    // Only the labels hold Turkish letters and need fromUtf8; the keys are plain ASCII.
    for (const auto &[etiket, anahtar] : durumlar) {
        const QString a = QString::fromLatin1(anahtar);
        piller.append({QString::fromUtf8(etiket), sorgu.durum == a, sorgu.kopya({.durum = a, .page = 0})});
    }
    pilleriKur(piller);
    if (sayfa.zimmetler.isEmpty()) {
        bosKoy(QStringLiteral("Kayıt bulunamadı."));
    } else {
        tablo_ = new DpxTablo(
            {DpxSutun::sabit(QStringLiteral("Zimmet No"), 110), DpxSutun::sabit(QStringLiteral("Kişi"), 150),
             DpxSutun::esnek(QStringLiteral("Ürün")), DpxSutun::sabit(QStringLiteral("Miktar"), 96, true),
             DpxSutun::sabit(QStringLiteral("Depo"), 120), DpxSutun::sabit(QStringLiteral("Veriliş"), 92),
             DpxSutun::sabit(QStringLiteral("Durum"), 118), DpxSutun::sabit(QString(), 76, true)},
            960);
        tablo_->setObjectName(QStringLiteral("kayitTablosu"));
        const auto ac = eylemler_.kisiAc;
        const auto iade = eylemler_.iadeAl;
        QList<DpxSatir> satirlar;
        for (const ZimmetSatiri &z : sayfa.zimmetler) {
            const QString anahtar = z.kisiAnahtar;
            DpxHucre eylem;
            // Only a line still out can be taken back, and only by a user who may write. Other
            // rows keep an empty cell, so that the columns stay in line.
            if (sayfa.yazabilir && z.durum == u"aktif")
                eylem = DpxHucre::parca(dugme(QStringLiteral("İade"), [iade, z] {
                    if (iade)
                        iade(z);
                }));
            // A line without a name gets a plain dash in place of the link to its holder.
            satirlar.append({monoHucre(z.zimmetNo),
                             z.kisiAdi.isEmpty() ? DpxHucre(QStringLiteral("—"))
                                                 : DpxHucre::parca(DpxParca::ad(
                                                       z.kisiAdi,
                                                       [ac, anahtar] {
                                                           if (ac)
                                                               ac(anahtar);
                                                       },
                                                       QFont::Bold)),
                             urunHucresi(z), miktarHucresi(z), DpxHucre(z.depoAd),
                             DpxHucre(depoTarihMetni(z.zimmetTarihi)), DpxHucre::pill(zimmetDurumPili(z)),
                             eylem});
        }
        tablo_->satirlariAyarla(std::move(satirlar));
        icerik_->addWidget(tablo_);
    }
    // Tested after both branches, so the bar also shows under an empty page. With no rows, a
    // toplam of 60 and an adet of 25 there are 3 pages, and the user can still go back.
    if (!zimmetSayfalamaVar(sayfa))
        return;
    const auto filtrele = eylemler_.filtrele;
    // The bar counts pages from 1, the page and the query from 0: sayfa 2 is shown as 3, and a
    // click on 4 asks for page 3. The query is captured by value, so the status and the search
    // stay as they are.
    auto a = DpxSayfalama::Ayar::etiketliHesaptan(
        DpxSayfaHesabi::hesapla(int(sayfa.sayfa + 1), sayfa.toplam, int(zimmetSayfaBoyutu(sayfa))),
        [filtrele, sorgu](int n) {
            if (filtrele)
                filtrele(sorgu.kopya({.page = n - 1}));
        });
    a.kenar = QMargins(0, 4, 0, 0);
    sayfalama_ = new DpxSayfalama(std::move(a));
    sayfalama_->setObjectName(QStringLiteral("zimmetSayfalama"));
    icerik_->addWidget(sayfalama_);
}

// Shows one holder: the header with totals, then the lines held or the return history. Every value
// of the header allows for a missing seciliKisi, which gives a dash, zeros and "Sistem dışı kişi".
void ZimmetGovdesi::kisiDetayi(const ZimmetSayfasi &sayfa, const ZimmetSorgusu &sorgu) {
    const std::optional<ZimmetKisiOzeti> &k = sayfa.seciliKisi;
    const QString ad = k ? tireli(k->ad) : QStringLiteral("—");
    kartHazirla(QStringLiteral("detay"), ad, QString(), Ikon{});
    auto *ust = new QWidget;
    auto *sarmal = new SarmaliDuzen(24, 12, true, ust);
    sarmal->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *kimlik = new QWidget;
    auto *kd = dpxYatayDuzen(kimlik, 14);
    // Gets the name as it came, not the dash put in its place, so a holder without a name has "?"
    // in the avatar.
    avatar_ = new ZimmetAvatar(k ? k->ad : QString(), 52);
    kd->addWidget(avatar_);
    auto *metinler = dpxDikeyDuzen(nullptr, 3);
    kisiAdi_ = depoEtiket(ad, 18, QFont::Bold, P::gri900);
    metinler->addWidget(kisiAdi_);
    QStringList alt;
    if (k && !k->departman.isEmpty())
        alt << k->departman;
    // Department and account are both named here, as in "Muhasebe · Sistem kullanıcısı", where
    // kisiTuru would show the department alone.
    alt << (k && k->userId ? QStringLiteral("Sistem kullanıcısı") : QStringLiteral("Sistem dışı kişi"));
    kisiAlt_ = depoEtiket(alt.join(QStringLiteral(" · ")), 12, QFont::Normal, P::gri500);
    metinler->addWidget(kisiAlt_);
    kd->addLayout(metinler);
    sarmal->addWidget(kimlik);
    auto *sag = new QWidget;
    auto *sd = dpxYatayDuzen(sag, 28);
    const qint64 aktif = k ? k->aktifKalem : 0;
    const qint64 gecikmis = k ? k->gecikmis : 0;
    // The late count turns red from 1 upwards and keeps the usual colour at 0.
    ozetler_ << new DepoOzetKutusu(QStringLiteral("Zimmetli Kalem"), sayiTr(double(aktif)))
             << new DepoOzetKutusu(QStringLiteral("Toplam Değer"),
                                   sayiTr(k ? k->toplamDeger : 0) + QStringLiteral(" ₺"))
             << new DepoOzetKutusu(QStringLiteral("Gecikmiş"), sayiTr(double(gecikmis)),
                                   gecikmis >= 1 ? std::optional<QColor>(QColor::fromRgba(P::kirmizi600))
                                                 : std::nullopt);
    for (DepoOzetKutusu *o : ozetler_)
        sd->addWidget(o);
    // Depends on the header's count and not on the rows below, so the button stays while the
    // return history is open. The key comes from the query, because the header record has none.
    if (sayfa.yazabilir && aktif > 0) {
        const auto iade = eylemler_.kisiIade;
        const QString anahtar = sorgu.kisi;
        tumunuIade_ = new DpxDugme({.etiket = QStringLiteral("Tümünü İade Al"),
                                    .simge = Ikon{0xf0e2},
                                    .eylem = [iade, anahtar, ad, aktif] {
                                        if (iade)
                                            iade(anahtar, ad, aktif);
                                    }});
        tumunuIade_->setObjectName(QStringLiteral("tumunuIadeAl"));
        sd->addWidget(tumunuIade_);
    }
    sarmal->addWidget(sag);
    ustYeri_->addWidget(ust);
    // Only "iade" selects the history. kisiAc opens a holder with no status, and the first pill is
    // then the one marked.
    const bool iadeGecmisi = sorgu.durum == u"iade";
    pilleriKur(
        {{QStringLiteral("Zimmetinde"), !iadeGecmisi, sorgu.kopya({.durum = QStringLiteral("aktif")})},
         {QStringLiteral("İade Geçmişi"), iadeGecmisi, sorgu.kopya({.durum = QStringLiteral("iade")})}});
    if (sayfa.zimmetler.isEmpty()) {
        bosKoy(iadeGecmisi ? QStringLiteral("İade geçmişi yok.")
                           : QStringLiteral("Bu kişide zimmetli ürün kalmamış."));
    } else {
        tablo_ = new DpxTablo(
            {DpxSutun::esnek(QStringLiteral("Ürün")), DpxSutun::sabit(QStringLiteral("Zimmet No"), 110),
             DpxSutun::sabit(QStringLiteral("Miktar"), 90, true),
             DpxSutun::sabit(QStringLiteral("Değer"), 96, true), DpxSutun::sabit(QStringLiteral("Depo"), 116),
             DpxSutun::sabit(QStringLiteral("Veriliş"), 90),
             DpxSutun::sabit(QStringLiteral("Beklenen İade"), 112),
             DpxSutun::sabit(QStringLiteral("Durum"), 112), DpxSutun::sabit(QString(), 90, true)},
            960);
        tablo_->setObjectName(QStringLiteral("kisiZimmetleri"));
        const auto iade = eylemler_.iadeAl;
        QList<DpxSatir> satirlar;
        for (const ZimmetSatiri &z : sayfa.zimmetler) {
            // The line's value is quantity times unit cost: 3 at 12.5 give 37.5. A result of 0, as
            // with no cost recorded, is shown as a grey dash.
            const double deger = z.miktar * z.birimMaliyet;
            // The last cell depends on the status: a button for a line still out when the user may
            // write, the return date for a returned one, and nothing for the rest, such as a lost
            // line.
            DpxHucre son;
            if (sayfa.yazabilir && z.durum == u"aktif")
                son = DpxHucre::parca(dugme(QStringLiteral("İade Al"), [iade, z] {
                    if (iade)
                        iade(z);
                }));
            else if (z.durum == u"iade")
                son = DpxHucre::metin(depoTarihMetni(z.iadeTarihi), {.renk = gri()});
            satirlar.append({urunHucresi(z), monoHucre(z.zimmetNo), miktarHucresi(z),
                             deger > 0 ? DpxHucre(sayiTr(deger) + QStringLiteral(" ₺"))
                                       : DpxHucre::metin(QStringLiteral("—"), {.renk = gri()}),
                             DpxHucre(z.depoAd), DpxHucre(depoTarihMetni(z.zimmetTarihi)),
                             iadeTarihiHucresi(z), DpxHucre::pill(zimmetDurumPili(z)), son});
        }
        tablo_->satirlariAyarla(std::move(satirlar));
        icerik_->addWidget(tablo_);
    }
}

} // namespace tarvix
