/*
 * Lets the user pick which marketplace product belongs to one warehouse product and saves the
 * choice. What can change (the two options, the filter, the running save, the error) sits in plain
 * fields; the setters and sec alter them and ciz redraws the whole window from them. A non-empty
 * kaydedilen_ marks a running save and works as the lock against a second one. The state is a copy
 * taken at opening, so badges and search texts rest on lists that stay still. As the window may
 * close while sec waits, it tests a QPointer before touching itself again.
 */
#include "app/ekranlar/eticaret/ssy_pencereleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_tablo.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QString s(const char *m) {
    return QString::fromUtf8(m);
}

// The confirmation used when the caller gives none. Both arguments are taken by value because a
// coroutine keeps its parameters in its own frame: the question may stay open long after the
// caller's objects are gone.
QCoro::Task<bool> kitOnayi(QPointer<QWidget> b, SsyDiyaloglar::Onay o) {
    DpxOnayAyari ayar{.metin = o.metin, .maddeler = o.maddeler, .tehlike = o.tehlike};
    co_return co_await dpxOnay(b, o.baslik, o.dugme, std::move(ayar));
}

DpxYaziStili kucuk(QRgb renk = gri500, int agirlik = 0) {
    return {.boyut = 11.5, .agirlik = agirlik, .renk = QColor::fromRgba(renk)};
}

} // namespace

SsyEslePenceresi::SsyEslePenceresi(SsyDurum durum, SsyDepoUrunu urun, SsyPazaryeri pazaryeri,
                                   Kaydedici kaydet, Onaylayici onay, QWidget *ust)
    : QWidget(ust), durum_(std::move(durum)), urun_(std::move(urun)), pazaryeri_(std::move(pazaryeri)),
      kaydet_(std::move(kaydet)), onay_(std::move(onay)) {
    setObjectName(QStringLiteral("ssyEslePenceresi"));
    // ac passes an empty confirmer and so ends up here. The lambda holds a QPointer and not this,
    // so a window that has gone is seen as null.
    if (!onay_) {
        QPointer<QWidget> b = this;
        onay_ = [b](SsyDiyaloglar::Onay o) {
            return kitOnayi(b, std::move(o));
        };
    }
    // hucre lists active mappings in server order; the first one gives the two options their
    // starting values. For an empty cell both start switched on.
    const auto liste = durum_.hucre(urun_.id, pazaryeri_.id);
    if (!liste.isEmpty())
        hucre_ = liste.front();
    stokSenkron_ = hucre_ ? hucre_->stokSenkron : true;
    stokGonder_ = hucre_ ? hucre_->stokGonder : true;
    // tumu_ is not altered after this: adaylar hands out pointers into it, the row maker keeps
    // them, and aramaMetinleri_ goes by the same index.
    tumu_ = durum_.pazaryeriUrunleri(pazaryeri_.id);
    aramaMetinleri_.reserve(tumu_.size());
    // The search text of a product is folded once, here; a key press then folds what was typed and
    // looks for it in these.
    for (const SsyKatalogUrunu &u : tumu_)
        aramaMetinleri_.append(etAramaMetni(u.ad + u' ' + u.barkod + u' ' + u.erpBarkod + u' ' + u.sku +
                                            u' ' + u.disSku + u' ' + u.disUrunId));

    auto *d = dpxDikeyDuzen(this, 10);
    senkronKutusu_ = new DpxOnayKutusu(stokSenkron_, s("Stok senkron açık"),
                                       s("Depo stoğu bu kanala senaryo kuralıyla yansır."),
                                       [this](bool b) { stokSenkronKoy(b); });
    senkronKutusu_->setObjectName(QStringLiteral("ssyEsleSenkron"));
    d->addWidget(senkronKutusu_);
    gonderKutusu_ = new DpxOnayKutusu(stokGonder_, s("Platforma stok gönder"), QString(),
                                      [this](bool b) { stokGonderKoy(b); });
    gonderKutusu_->setObjectName(QStringLiteral("ssyEsleGonder"));
    // Has to be set before the first ciz, which takes graphicsEffect() and sets its opacity
    // without a test for null.
    gonderKutusu_->setGraphicsEffect(new QGraphicsOpacityEffect(gonderKutusu_));
    d->addWidget(gonderKutusu_);
    auto *satir = new QHBoxLayout;
    arama_ = new DpxGirdi({.ipucu = s("Pazaryeri ürün adı, barkod, SKU, ürün ID..."),
                           .onEk = ssEtiket(QString(QChar(0x2315)), 14, QFont::Normal, gri500),
                           .degisti = [this](const QString &m) { filtreKoy(m); },
                           .otomatikOdak = true});
    arama_->setObjectName(QStringLiteral("ssyEsleArama"));
    satir->addWidget(arama_, 1);
    sayi_ = ssEtiket(QString(), 12, QFont::Medium, gri500);
    satir->addWidget(sayi_);
    d->addLayout(satir);
    hataEtiketi_ = ssEtiket(QString(), 12, QFont::Medium, kirmizi600);
    static_cast<QLabel *>(hataEtiketi_)->setWordWrap(true);
    hataEtiketi_->setObjectName(QStringLiteral("ssyEsleHata"));
    d->addWidget(hataEtiketi_);
    liste_ = new DpxTablo({DpxSutun::esnek(s("Pazaryeri ürünü")), DpxSutun::sabit(s("Durum"), 190)});
    liste_->setObjectName(QStringLiteral("ssyEsleListe"));
    liste_->kendiKaydirirAyarla(true);
    liste_->setFixedHeight(420);
    d->addWidget(liste_);
    bos_ = new DpxBos(Ikon{0xf002}, s("Bu pazaryerinde filtreye uygun ürün bulunamadı."));
    d->addWidget(bos_);
    // Comes last because ciz touches the widgets made above.
    ciz();
}

SsyEslePenceresi::~SsyEslePenceresi() = default;

QString SsyEslePenceresi::baslik() const {
    return urun_.ad + s(" → ") + pazaryeri_.ad + s(" ürün seçimi");
}

void SsyEslePenceresi::stokSenkronKoy(bool acik) {
    // During a save the option keeps the value that was sent; ciz still runs, to put the box back
    // to it.
    if (kaydediyor()) {
        ciz();
        return;
    }
    stokSenkron_ = acik;
    // Sending depends on syncing. Switching sync off clears it, and switching sync on again does
    // not bring it back: the user has to choose it anew.
    if (!acik)
        stokGonder_ = false;
    ciz();
}

void SsyEslePenceresi::stokGonderKoy(bool acik) {
    if (!kaydediyor() && stokSenkron_)
        stokGonder_ = acik;
    ciz();
}

void SsyEslePenceresi::filtreKoy(const QString &metin) {
    filtre_ = metin;
    ciz();
}

// The pointers lead into tumu_ and last as long as this window does. An empty filter lets
// everything through.
QList<const SsyKatalogUrunu *> SsyEslePenceresi::adaylar() const {
    const QString aranan = etAramaMetni(filtre_);
    QList<const SsyKatalogUrunu *> l;
    for (qsizetype i = 0; i < tumu_.size(); ++i)
        if (aranan.isEmpty() || aramaMetinleri_[i].contains(aranan))
            l.append(&tumu_[i]);
    return l;
}

QString SsyEslePenceresi::sayiMetni() const {
    return QString::number(adaylar().size()) + s(" ürün");
}

SsyEslePenceresi::AdayDurumu SsyEslePenceresi::adayDurumu(const SsyKatalogUrunu &aday) const {
    // Looked up by the product's key, active or not: a product whose mapping is switched off is
    // shown as bound too.
    const std::optional<SsyEsleme> e = durum_.urunEslemesi(aday);
    if (!e)
        return {s("Eşleşmemiş"), s("Seç ve Eşleştir")};
    if (e->depoUrunId == urun_.id)
        return {s("Bu stok ürününe bağlı"), s("Bu Eşleşme Aktif"), true, false};
    // A link to a warehouse product that the state does not hold, or that has no name, still
    // counts as bound elsewhere and gets the general text.
    const SsyDepoUrunu *baska = durum_.depoUrunu(e->depoUrunId);
    return {baska && !baska->ad.isEmpty() ? baska->ad : s("Başka stok ürününe bağlı"), s("Bu Ürüne Taşı"),
            false, true};
}

void SsyEslePenceresi::ciz() {
    senkronKutusu_->setDeger(stokSenkron_);
    // Shows the two options as they take effect together: SsyIstemci::esleFormu sends the same
    // "sync and send". A mapping read with sync off and send on appears with both off.
    gonderKutusu_->setDeger(stokSenkron_ && stokGonder_);
    static_cast<QGraphicsOpacityEffect *>(gonderKutusu_->graphicsEffect())
        ->setOpacity(stokSenkron_ ? 1.0 : 0.45);
    static_cast<QLabel *>(sayi_)->setText(sayiMetni());
    static_cast<QLabel *>(hataEtiketi_)->setText(hata_);
    hataEtiketi_->setVisible(!hata_.isEmpty());
    const QList<const SsyKatalogUrunu *> l = adaylar();
    liste_->setVisible(!l.isEmpty());
    bos_->setVisible(l.isEmpty());
    // The row maker runs after this function has returned. It holds the list by value, and the
    // pointers in it are good as long as ben is, since tumu_ goes with the window.
    QPointer<SsyEslePenceresi> ben = this;
    // Rows are made as they come into view: a marketplace may list tens of thousands.
    liste_->satirKurucuAyarla(int(l.size()), [ben, l](int i) -> DpxSatir {
        if (!ben || i < 0 || i >= l.size())
            return {};
        const SsyKatalogUrunu &u = *l[i];
        const AdayDurumu ad = ben->adayDurumu(u);
        // Without the test for an empty barcode, two products that both lack one would count as a
        // strong match.
        const bool guclu = !ben->urun_.barkod.isEmpty() && ben->urun_.barkod == u.barkod;
        const QString barkod = !u.barkod.isEmpty()      ? u.barkod
                               : !u.erpBarkod.isEmpty() ? u.erpBarkod + s(" (ERP)")
                                                        : s("-");
        const QString sku = !u.sku.isEmpty() ? u.sku : !u.disSku.isEmpty() ? u.disSku : s("-");
        QList<DpxHucreSatiri> sol{
            {DpxParca::metin(u.ad.isEmpty() ? u.disUrunId : u.ad,
                             {.agirlik = QFont::Bold, .enFazlaSatir = 2})},
            {DpxParca::metin(s("Barkod: ") + barkod + s(" · SKU: ") + sku, kucuk())},
            {DpxParca::metin(s("Platform ID: ") + u.disUrunId + s(" · Fiyat: ") + crPara(u.satisFiyati) +
                                 s(" · Stok: ") + QString::number(u.platformStok.value_or(0)),
                             kucuk())}};
        DpxHucreSatiri etiketler{
            u.barkodVeyaSkuVar()
                ? DpxParca::metin(s("Barkod/SKU bilgisi mevcut"), kucuk(yesil700))
                : DpxParca::metin(s("Barkod/SKU eksik: eşleşme kalitesi düşer"), kucuk(kirmizi600))};
        if (guclu)
            etiketler.append(DpxParca::metin(s("Barkoda göre güçlü öneri"), kucuk(mavi700, QFont::Bold)));
        sol.append(etiketler);
        const QColor arka = QColor::fromRgba(ad.burada ? yesil50 : ad.baska ? turuncu50 : gri50);
        const QColor yazi = QColor::fromRgba(ad.burada ? yesil700 : ad.baska ? amber600 : gri500);
        // A badge of more than 24 characters is cut to 23 and an ellipsis, 24 in all; the tooltip
        // set next keeps the full text.
        DpxParca rozet =
            DpxParca::pill({ad.rozet.size() > 24 ? ad.rozet.left(23) + QChar(0x2026) : ad.rozet, arka, yazi});
        std::get<DpxParca::Pill>(rozet.icerik).ipucu = ad.rozet;
        DpxHucreSatiri eylem;
        if (ben->kaydedilen_ == u.anahtar()) {
            eylem.append(DpxParca::metin(s("Kaydediliyor…"), kucuk()));
        } else {
            // The row bound to this very product keeps its action: choosing it saves the two
            // options again on the same link. The highlighted button is left to free products, not
            // to moves.
            DpxParca::Dugme dg{.etiket = ad.dugme, .birincil = !ad.burada && !ad.baska};
            // While a save runs every other button does nothing.
            if (!ben->kaydediyor())
                dg.eylem = [ben, aday = u] {
                    if (ben)
                        (void)ben->sec(aday);
                };
            eylem.append(DpxParca::dugme(std::move(dg)));
        }
        return {DpxHucre::satirlar(sol), DpxHucre::satirlar({{rozet}, eylem})};
    });
    // The same barcode test as guclu in the row maker; the two have to change together, or the
    // tint and the hint would disagree.
    QList<QColor> zeminler;
    for (const SsyKatalogUrunu *u : l)
        zeminler.append(!urun_.barkod.isEmpty() && urun_.barkod == u->barkod ? QColor::fromRgba(mavi50)
                                                                             : QColor());
    liste_->satirZeminleriAyarla(zeminler);
}

// The candidate comes by value: redrawing the list may do away with the row whose button started
// this while it waits.
QCoro::Task<> SsyEslePenceresi::sec(SsyKatalogUrunu aday) {
    QPointer<SsyEslePenceresi> ben = this;
    if (kaydediyor())
        co_return;
    if (!aday.barkodVeyaSkuVar()) {
        hata_ = s("Seçilen pazaryeri ürününde Barkod/SKU boş. Önce ürün bilgisini tamamlayın.");
        ciz();
        co_return;
    }
    // Moving a product takes it from another warehouse product, so it is asked about first; for a
    // free product, or one bound here, the save starts at once.
    if (adayDurumu(aday).baska) {
        SsyDiyaloglar::Onay o{
            .baslik = s("Bu ürün başka stok kaydına bağlı"),
            .dugme = s("Evet, taşı"),
            .metin = s("Seçerseniz mevcut bağ kaldırılıp bu stok ürününe taşınacak. Devam edilsin mi?"),
            .maddeler = {},
            .tehlike = true};
        auto soru = onay_(std::move(o));
        const bool evet = co_await std::move(soru);
        if (!ben || !evet)
            co_return;
    }
    // From this line on kaydediyor() is true. It is set before ciz, so that the redraw already
    // takes the action from the other buttons and shows the saving text on this row.
    kaydedilen_ = aday.anahtar();
    hata_.clear();
    ciz();
    // A link moved from another warehouse product keeps its minimums and multiplier.
    SsyIstemci::EsleSecenekleri sc{
        .mevcut = durum_.urunEslemesi(aday), .stokGonder = stokGonder_, .stokSenkron = stokSenkron_};
    auto kayit = kaydet_(aday, urun_.id, std::move(sc));
    const SsyKayit k = co_await std::move(kayit);
    if (!ben)
        co_return;
    // On success kaydedilen_ stays set, which keeps a further choice from starting while the
    // window closes. The message goes out twice: as the signal and as the dialog's result.
    if (k.tamam) {
        Q_EMIT kaydedildi(k.mesaj);
        dpxDiyalogKapat(this, k.mesaj);
        co_return;
    }
    // Cleared before ciz, so that the buttons get their actions back beside the error text and the
    // user can try again.
    kaydedilen_.clear();
    hata_ = s("Kayıt hatası: ") + k.hata;
    ciz();
}

QCoro::Task<std::optional<QString>> SsyEslePenceresi::ac(QWidget *baglam, SsyDurum durum, SsyDepoUrunu urun,
                                                         SsyPazaryeri pazaryeri, Kaydedici kaydet) {
    auto *govde =
        new SsyEslePenceresi(std::move(durum), std::move(urun), std::move(pazaryeri), std::move(kaydet), {});
    auto *pencere = new DpxPencere({.baslik = govde->baslik(),
                                    .govde = govde,
                                    .enFazlaGenislik = 760,
                                    .birincilEylem = [govde] { dpxDiyalogKapat(govde); },
                                    .birincilEtiket = s("Kapat")});
    pencere->setObjectName(QStringLiteral("ssyEslePenceresiCercevesi"));
    DpxDiyalogAyari ayar;
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(ayar));
    // The close button ends the dialog without a value, which arrives here as an invalid QVariant;
    // a saved link brings its message.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toString();
}

} // namespace tarvix
