#include "app/ekranlar/teklif/ek/katalog_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/ek/katalog_pencereleri.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/tkl_katalog_ek.h"
#include "app/ekranlar/teklif/ek/tkl_olusturmalar.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_modul_basligi.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace tarvix {

using namespace Tema::Palet;

namespace {

const QString kYol = QStringLiteral("/teklif-ek/katalog");

// The window p over the flow; closed while its create's outcome is open, the catalogue reads again
// to show whether it was saved.
QCoro::Task<> olusturanPencere(QPointer<SzAkis> akis, SzAkis::Pencere p, TanimOlusturma olusturma) {
    co_await akis->pencereAc(std::move(p));
    if (akis && olusturma.akis && olusturma.akis->asama() == YazmaAsamasi::belirsiz)
        co_await akis->tazeOku();
}

// New rows or a new card settle their layout now, each level asking the next one up (the table,
// the card, the page, the scroll area), so the answer paints one frame: left to the event loop,
// the page was painted first and again once its height had settled.
void yerlesimiTamamla() {
    for (int i = 0; i < 8; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QString m(const Json &j, const char *a) {
    return azS(azAlan(j, a));
}

using sz::etiket;

QCoro::Task<QString> kaydiGonder(SzAkis::Kayit kaydet, QString yol, Json govde) {
    co_return co_await kaydet(std::move(yol), std::move(govde));
}

struct Sekme {
    const char *anahtar, *etiket;
};
constexpr Sekme kSekmeler[] = {
    {"urunler", "Ürünler"}, {"kategoriler", "Kategoriler"}, {"markalar", "Markalar"}};

} // namespace

TeklifKatalogEkrani::TeklifKatalogEkrani(Kapsayici &oturum, std::optional<QString> sekme, QWidget *ust)
    : QWidget(ust), oturum_(oturum), sekme_(katalog::sekme(sekme)) {
    setObjectName(QStringLiteral("teklif-katalog-") + sekme.value_or(QString()));
    arama_ = new DpxGirdi({.ipucu = QStringLiteral("Ürün ara..."), .enter = [this] {
                               ara();
                           }});
    arama_->setObjectName(QStringLiteral("kt-ara"));
    arama_->setFixedWidth(280);
    // Each read takes the tab and the search text of the moment it starts.
    akis_ = new SzAkis(this, oturum,
                       [this]() { return akis_->veriGetir(kYol, katalog::sorgu(sekme_, arama_->metin())); });
    // Up to 500 products: moved out of the newest answer into the list the rows share, rather than
    // copied from it on every answer (the other tabs' lists are short and stay in the data).
    akis_->yuklendi = [this](Json &veri) {
        if (sekme_ != u"urunler" || !veri.is_object())
            return;
        auto liste = std::make_shared<QList<Json>>();
        if (const auto it = veri.find("urunler"); it != veri.end() && it->is_array()) {
            liste->reserve(qsizetype(it->size()));
            for (Json &r : *it)
                liste->append(r.is_object() ? std::move(r) : Json::object());
            *it = Json::array();
        }
        urunler_ = std::move(liste);
    };
    cerceve_ = new SzCerceve(
        akis_,
        [this] {
            icerik_ = new QWidget;
            cizilen_.clear();
            QVBoxLayout *d = szIcerikDizisi(icerik_);
            d->addStretch(1);
            return icerik_;
        },
        this);

    auto *bas = new QWidget;
    auto *bd = dpxDikeyDuzen(bas, 12);
    auto *modul = new TeklifModulBasligi(oturum, QStringLiteral("Ürün Kataloğu"));
    modul->seciliAnahtarAyarla(QStringLiteral("katalog"));
    bd->addWidget(modul);
    sekmeler_ = new QWidget;
    auto *sd = dpxYatayDuzen(sekmeler_, 6);
    sd->addStretch(1);
    bd->addWidget(sekmeler_);
    aramaSatiri_ = new QWidget;
    auto *ad = dpxYatayDuzen(aramaSatiri_, 8);
    ad->addWidget(arama_);
    auto *araDugmesi = new DpxDugme({.etiket = QStringLiteral("Ara"), .simge = Ikon{0xf002}, .eylem = [this] {
                                         ara();
                                     }});
    araDugmesi->setObjectName(QStringLiteral("kt-ara-dugmesi"));
    ad->addWidget(araDugmesi);
    ad->addStretch(1);
    bd->addWidget(aramaSatiri_);
    cerceve_->basligiAyarla(bas);

    szEkraniBaslat(this, cerceve_, akis_, [this] { ciz(); });
}

DpxTablo *TeklifKatalogEkrani::tablo() const {
    return static_cast<DpxTablo *>(tablo_.data());
}

bool TeklifKatalogEkrani::yazabilir() const {
    return akis_->izin("settings");
}

void TeklifKatalogEkrani::sekmeSec(const QString &sekme) {
    if (sekme == sekme_)
        return;
    sekme_ = sekme;
    urunler_.reset();
    akis_->veriBirak();
    akis_->yenile();
}

void TeklifKatalogEkrani::ara() {
    akis_->yenile();
}

QList<Json> TeklifKatalogEkrani::satirlar() const {
    if (!akis_->veri())
        return {};
    if (sekme_ == u"urunler")
        return urunler_ ? *urunler_ : QList<Json>();
    return azL(azAlan(*akis_->veri(), sekme_.toStdString()));
}

void TeklifKatalogEkrani::ciz() {
    dugmeleriKur();
    aramaSatiri_->setVisible(sekme_ == u"urunler");
    cerceve_->guncelle();
    if (!icerik_ || !akis_->yenidenCizilecek(cizilen_, sekme_))
        return;
    kartKur();
    // A new content and card are shown now rather than by their layouts' call on the next turn,
    // so the page's height, and its scroll bar with it, settle before the frame: painted first,
    // the page was painted again as wide as the bar left it.
    kart_->show();
    icerik_->show();
    yerlesimiTamamla();
}

void TeklifKatalogEkrani::dugmeleriKur() {
    // The tab buttons, the current one primary, made again only when the tab changes: made on
    // every answer, the old ones' removal laid the page out and painted it a second time.
    if (dugmelerinSekmesi_ == sekme_)
        return;
    dugmelerinSekmesi_ = sekme_;
    auto *sd = static_cast<QHBoxLayout *>(sekmeler_->layout());
    while (sd->count() > 1) {
        QLayoutItem *o = sd->takeAt(0);
        if (QWidget *w = o->widget())
            szKaldir(w);
        delete o;
    }
    int i = 0;
    QPointer<TeklifKatalogEkrani> ben = this;
    for (const Sekme &s : kSekmeler) {
        const QString anahtar = QLatin1String(s.anahtar);
        const auto sec = [ben, anahtar] {
            if (ben)
                ben->sekmeSec(anahtar);
        };
        sd->insertWidget(i++, sz::cip(QString::fromUtf8(s.etiket), anahtar == sekme_, sec,
                                      QMargins(14, 6, 14, 6), QStringLiteral("kt-sekme-") + anahtar));
    }
}

namespace {

QString urunFiyati(const Json &r) {
    return katalog::fiyatMetni(m(r, "para_birimi"), katalog::fiyat(azAlan(r, "fiyat")));
}

constexpr int kFiyatSutunu = 4;
constexpr int kBirimSutunu = 5;

// One row of the tab's table; its buttons reach the screen only while it lives. They hold the
// shared list and the row's place, not a copy of the row: a button's action is copied several
// times on its way into the cell, and the rows of every answer are all made at once.
DpxSatir katalogSatiri(QPointer<TeklifKatalogEkrani> ben, const std::shared_ptr<const QList<Json>> &liste,
                       int i, const QHash<qint64, QString> &adlar, const QString &silYolu, bool urunler,
                       bool kategoriler, bool yazar, bool mesgul) {
    const Json &r = (*liste)[i];
    DpxSatir s;
    if (urunler) {
        s << DpxHucre::metin(m(r, "baslik"), {.agirlik = QFont::Bold})
          << DpxHucre::metin(m(r, "kod"), {.boyut = 11.5, .renk = QColor::fromRgba(gri500)})
          << m(r, "kategori_ad") << m(r, "marka_ad") << urunFiyati(r) << m(r, "birim");
    } else if (kategoriler) {
        s << m(r, "baslik")
          << DpxHucre::metin(adlar.value(katalog::kimlik(azAlan(r, "ust_id"))),
                             {.boyut = 11.5, .renk = QColor::fromRgba(gri500)});
    } else {
        s << m(r, "baslik");
    }
    if (!yazar)
        return s;
    const std::function<void()> duzenle =
        mesgul ? std::function<void()>() : std::function<void()>([ben, liste, i, urunler, kategoriler] {
            if (!ben)
                return;
            const Json &r = (*liste)[i];
            QCoro::Task<> is = urunler ? ben->urunPenceresi(r) : ben->sinifPenceresi(kategoriler, r);
            Q_UNUSED(is);
        });
    const std::function<void()> sil =
        mesgul ? std::function<void()>() : std::function<void()>([ben, liste, i, silYolu] {
            if (!ben)
                return;
            QCoro::Task<> is = ben->sil(silYolu, (*liste)[i]);
            Q_UNUSED(is);
        });
    s << DpxHucre::satirlar({DpxHucreSatiri{
        DpxParca::dugme(
            {.etiket = QStringLiteral("Düzenle"), .eylem = duzenle, .ic = QMargins(10, 4, 10, 4)}),
        DpxParca::dugme({.etiket = QStringLiteral("Sil"),
                         .eylem = sil,
                         .renk = QColor::fromRgba(kirmizi600),
                         .ic = QMargins(10, 4, 10, 4)})}});
    return s;
}

} // namespace

void TeklifKatalogEkrani::satirlariKur(DpxTablo *tablo, std::shared_ptr<const QList<Json>> liste) {
    const Json &v = *akis_->veri();
    const bool yazar = yazabilir();
    const bool mesgul = akis_->mesgul();
    const bool urunler = sekme_ == u"urunler";
    const bool kategoriler = sekme_ == u"kategoriler";
    QPointer<TeklifKatalogEkrani> ben = this;
    QHash<qint64, QString> adlar;
    for (const Json &k : azL(azAlan(v, "kategoriler")))
        adlar.insert(katalog::kimlik(azAlan(k, "id")), azS(azAlan(k, "baslik")));
    const QString silYolu = urunler       ? QStringLiteral("urun-sil")
                            : kategoriler ? QStringLiteral("kategori-sil")
                                          : QStringLiteral("marka-sil");
    // The price, the unit and the buttons as wide as the list's widest, the names sharing the rest:
    // in a 1100 px window nothing then lies under the buttons. The buttons are the same in every
    // row, so the first row's are measured; the prices and units are measured as the plain texts
    // they are drawn as, without making the rows the page does not show.
    if (!liste->isEmpty()) {
        QList<qreal> olculen = dpxSutunIhtiyaclari(
            *tablo, {katalogSatiri(ben, liste, 0, adlar, silYolu, urunler, kategoriler, yazar, mesgul)});
        if (urunler)
            for (const Json &r : *liste) {
                olculen[kFiyatSutunu] = std::max(olculen[kFiyatSutunu], tablo->hucreGenisligi(urunFiyati(r)));
                olculen[kBirimSutunu] = std::max(olculen[kBirimSutunu], tablo->hucreGenisligi(m(r, "birim")));
            }
        QList<DpxSutun> sutunlar = dpxOlculenSutunlar(tablo->sutunlar(), olculen);
        bool degisti = false;
        for (int c = 0; c < int(sutunlar.size()); ++c)
            degisti = degisti || sutunlar[c].genislik != tablo->sutunlar()[c].genislik;
        if (degisti)
            tablo->sutunlariAyarla(std::move(sutunlar));
    }
    // Up to 500 products: a row's cells and buttons are made when it first comes into view.
    tablo->satirKurucuAyarla(
        int(liste->size()), [ben, liste, adlar, silYolu, urunler, kategoriler, yazar, mesgul](int i) {
            return katalogSatiri(ben, liste, i, adlar, silYolu, urunler, kategoriler, yazar, mesgul);
        });
}

void TeklifKatalogEkrani::kartKur() {
    const Json &v = *akis_->veri();
    const bool yazar = yazabilir();
    const bool mesgul = akis_->mesgul();
    const bool urunler = sekme_ == u"urunler";
    const bool kategoriler = sekme_ == u"kategoriler";
    const bool kesildi = urunler && azAlan(v, "kesildi") == Json(true);
    auto liste = urunler && urunler_ ? urunler_ : std::make_shared<const QList<Json>>(satirlar());
    // A new answer of the same shape (a search, a reload) only hands the table its rows: making
    // the card, its buttons and the table again cost more than the rows.
    const QString yapi = sekme_ + QString::number(int(yazar) | int(mesgul) << 1 | int(kesildi) << 2 |
                                                  int(liste->isEmpty()) << 3);
    if (kart_ && tablo_ && yapi == yapi_) {
        satirlariKur(tablo(), std::move(liste));
        return;
    }
    yapi_ = yapi;
    if (kart_)
        szKaldir(kart_);
    kart_ = nullptr;
    tablo_ = nullptr;
    QPointer<TeklifKatalogEkrani> ben = this;

    auto *baslik = new QWidget;
    auto *bd = dpxYatayDuzen(baslik, -1, {16, 14, 16, 4});
    bd->addWidget(etiket(urunler       ? QStringLiteral("Ürünler")
                         : kategoriler ? QStringLiteral("Kategoriler")
                                       : QStringLiteral("Markalar"),
                         15, gri900, QFont::Bold),
                  1);
    if (yazar) {
        auto *yeni = new DpxDugme({.etiket = urunler ? QStringLiteral("Yeni Ürün") : QStringLiteral("Yeni"),
                                   .simge = Ikon{0x2b},
                                   .birincil = true,
                                   .eylem = [ben, urunler, kategoriler] {
                                       if (!ben)
                                           return;
                                       QCoro::Task<> is =
                                           urunler ? ben->urunPenceresi(std::nullopt)
                                                   : ben->sinifPenceresi(kategoriler, std::nullopt);
                                       Q_UNUSED(is);
                                   }});
        yeni->setObjectName(QStringLiteral("kt-yeni"));
        yeni->setEnabled(!mesgul);
        bd->addWidget(yeni);
    }
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 10, {16, 4, 16, 16});
    if (kesildi) {
        QLabel *not_ = etiket(QStringLiteral("İlk 500 ürün gösteriliyor. Aramayı daraltın."), 12, amber700);
        not_->setObjectName(QStringLiteral("kt-kesildi"));
        dizi->addWidget(not_);
    }
    if (liste->isEmpty()) {
        const QString metin =
            urunler       ? QStringLiteral("Katalogda ürün yok. Teklif oluştururken sağ editörden \"+ "
                                                 "Yeni\" ile de ekleyebilirsiniz.")
            : kategoriler ? QStringLiteral("Kategori yok.")
                          : QStringLiteral("Marka yok.");
        auto *bos = new DpxBos(Ikon{0xf468}, metin);
        bos->setObjectName(QStringLiteral("kt-bos"));
        dizi->addWidget(bos);
    } else {
        QList<DpxSutun> sutunlar;
        if (urunler)
            sutunlar = {DpxSutun::esnek(QStringLiteral("Ürün"), 3),
                        DpxSutun::esnek(QStringLiteral("Kod"), 1),
                        DpxSutun::esnek(QStringLiteral("Kategori"), 1),
                        DpxSutun::esnek(QStringLiteral("Marka"), 1),
                        DpxSutun::sabit(QStringLiteral("Fiyat"), 130, true),
                        DpxSutun::sabit(QStringLiteral("Birim"), 70)};
        else if (kategoriler)
            sutunlar = {DpxSutun::esnek(QStringLiteral("Kategori"), 2),
                        DpxSutun::esnek(QStringLiteral("Üst"), 2)};
        else
            sutunlar = {DpxSutun::esnek(QStringLiteral("Marka"), 3)};
        if (yazar)
            sutunlar << DpxSutun::sabit(QString(), 180);
        auto *tablo = new DpxTablo(sutunlar, urunler ? kDpxDarPencereTabloGenisligi : 0);
        tablo->setObjectName(QStringLiteral("kt-tablo"));
        // A product's row is one line of texts (the price never empty) with the same buttons in
        // every row, so all are as tall as the first: only the rows the page shows are made.
        tablo->tekBoyAyarla(urunler);
        tablo_ = tablo;
        satirlariKur(tablo, std::move(liste));
        dizi->addWidget(tablo);
    }
    kart_ = new DpxKart(baslik, govde);
    kart_->setObjectName(QStringLiteral("kt-kart"));
    static_cast<QVBoxLayout *>(icerik_->layout())->insertWidget(0, kart_);
}

QCoro::Task<> TeklifKatalogEkrani::urunPenceresi(std::optional<Json> satir) {
    if (!akis_->veri() || akis_->mesgul())
        co_return;
    SzSorular *s = &akis_->sorular();
    QPointer<QWidget> ben = this;
    const QList<Json> kategoriler = azL(azAlan(*akis_->veri(), "kategoriler"));
    const QList<Json> markalar = azL(azAlan(*akis_->veri(), "markalar"));
    const QString yol = kYol + QStringLiteral("/urun-kaydet");
    // A new row writes on its creating flow itself: read back before a second send, the window
    // held under the band while its outcome is open. An edit goes through the opener's save.
    const TanimOlusturma olusturma = satir ? TanimOlusturma{} : katalogUrunOlusturmasi(oturum_);
    SzAkis::Pencere p = [ben, s, satir, kategoriler, markalar, yol, olusturma](SzAkis::Kayit kaydet) {
        return tklUrunPenceresiAc(
            ben, s, satir, kategoriler, markalar,
            [kaydet, yol](Json g) { return kaydiGonder(kaydet, yol, std::move(g)); }, olusturma);
    };
    co_await olusturanPencere(akis_, std::move(p), olusturma);
}

QCoro::Task<> TeklifKatalogEkrani::sinifPenceresi(bool kategori, std::optional<Json> satir) {
    if (!akis_->veri() || akis_->mesgul())
        co_return;
    SzSorular *s = &akis_->sorular();
    QPointer<QWidget> ben = this;
    const std::optional<QList<Json>> kategoriler =
        kategori ? std::optional<QList<Json>>(azL(azAlan(*akis_->veri(), "kategoriler"))) : std::nullopt;
    const QString isim = kategori ? QStringLiteral("Kategori") : QStringLiteral("Marka");
    const QString adEtiketi = kategori ? QStringLiteral("Kategori Adı") : QStringLiteral("Marka Adı");
    const QString yol =
        kYol + (kategori ? QStringLiteral("/kategori-kaydet") : QStringLiteral("/marka-kaydet"));
    const TanimOlusturma olusturma = satir ? TanimOlusturma{} : katalogSinifOlusturmasi(oturum_, kategori);
    SzAkis::Pencere p = [ben, s, satir, isim, adEtiketi, kategoriler, yol, olusturma](SzAkis::Kayit kaydet) {
        return tklSinifPenceresiAc(
            ben, s, satir, isim, adEtiketi, kategoriler,
            [kaydet, yol](Json g) { return kaydiGonder(kaydet, yol, std::move(g)); }, olusturma);
    };
    co_await olusturanPencere(akis_, std::move(p), olusturma);
}

QCoro::Task<> TeklifKatalogEkrani::sil(QString yol, Json satir) {
    if (akis_->mesgul())
        co_return;
    QPointer<TeklifKatalogEkrani> ben = this;
    QStringList maddeler;
    if (yol == u"marka-sil")
        maddeler << QStringLiteral("Bu markadaki ürünlerin markası boşalır.");
    else if (yol == u"kategori-sil")
        maddeler << QStringLiteral("Bu kategorideki ürünlerin kategorisi boşalır.");
    auto onay = akis_->sorular().onay;
    const QString baslik = QStringLiteral("Silinsin mi?");
    const QString sil = QStringLiteral("Sil");
    const QString metin = m(satir, "baslik");
    const bool tamam = co_await onay(this, baslik, sil, metin, maddeler, true);
    if (!ben || !tamam)
        co_return;
    const qint64 id = katalog::kimlik(azAlan(satir, "id"));
    const Json govde{{"id", id}};
    const QString tamYol = kYol + u'/' + yol;
    const QString hataBasligi = QStringLiteral("Silinemedi");
    co_await akis_->sil(tamYol, govde, QString::number(id), hataBasligi);
}

} // namespace tarvix
