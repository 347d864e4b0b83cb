/*
 * Builds the two catalogue edit forms and the coroutines that open them. A constructor fills the
 * fields from the row being edited, else from a create still open, else from defaults, and
 * normally keeps the resulting body in ilk_. From then on govde() turns the fields into JSON:
 * kirli() compares that with ilk_, and kaydet() checks it and sends it. kaydet() uses the create
 * flow when olusturuyor() says so and the opener's kaydet_ otherwise. Picker choices are kept in
 * members, and govde() reads them from there.
 */
#include "app/ekranlar/teklif/ek/katalog_pencereleri.h"

#include "app/ekranlar/teklif/ek/tanim_pencereleri.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QString m(const Json &j, const char *a) {
    return azS(azAlan(j, a));
}

// Text enters the body trimmed and as UTF-8, the encoding nlohmann::json expects. "  Vida " is
// sent as "Vida", and since kirli() compares bodies, a space typed at either end is no change.
std::string s8(const QString &s) {
    return s.trimmed().toStdString();
}

// Shows, when the field is left, the number it will send in its edit form ("1.234" reads "1234").
class AyrilincaYaz : public QObject {
public:
    // The field is the QObject parent, so the filter is deleted with it and sayiAlani() need not
    // keep a pointer.
    AyrilincaYaz(DpxGirdi *g, DpxSayiKurali kural) : QObject(g), g_(g), kural_(std::move(kural)) {
        g->alan()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::FocusOut) {
            const QString yeni = katalog::ayrilinca(g_->metin(), kural_);
            if (yeni != g_->metin())
                g_->setMetin(yeni);
        }
        // The base returns false, so the edit still does its own focus-out work.
        return QObject::eventFilter(nesne, olay);
    }

private:
    DpxGirdi *g_;
    DpxSayiKurali kural_;
};

DpxGirdi *sayiAlani(const QString &metin, const QString &anahtar, const DpxSayiKurali &kural) {
    auto *g = new DpxGirdi({.metin = metin, .sayisal = true});
    g->setObjectName(anahtar);
    new AyrilincaYaz(g, kural);
    return g;
}

// A number field's captioned box with the line of what it will send beside it.
DpxAlan *sayiKutusu(const QString &etiket, DpxGirdi *g, const DpxSayiKurali &kural) {
    // kural has to be the rule g was made with; with another one, this line and the text rewritten
    // on leaving could show different numbers.
    auto *a = new DpxAlan(etiket, false, g);
    dpxSayiSatiriKoy(a, g, kural);
    return a;
}

template <class T> QList<DpxSecenek<T>> secenekListesi(const QList<std::pair<T, QString>> &l) {
    QList<DpxSecenek<T>> s;
    for (const auto &[d, e] : l)
        s.append({d, e});
    return s;
}

} // namespace

// ---- the product

TklUrunPenceresi::TklUrunPenceresi(SzSorular &sorular, std::optional<Json> satir, QList<Json> kategoriler,
                                   QList<Json> markalar, Kaydet kaydet, TanimOlusturma olusturma,
                                   QWidget *ust)
    : TanimOlusturmaGovdesi(sorular, std::move(olusturma), ust), satir_(std::move(satir)),
      kaydet_(std::move(kaydet)) {
    setObjectName(QStringLiteral("uf-penceresi"));
    // A new product left open starts from what it sent, held under the band until it is settled.
    const Json r = satir_ ? *satir_ : acikGovde().value_or(Json::object());
    // The lists come before the ids: gecerliId() gets the row's id with the same options its
    // picker is given, so member and picker start from one value.
    const QList<katalog::Secenek> katS = katalog::secenekler(kategoriler, QStringLiteral("—"));
    const QList<katalog::Secenek> markaS = katalog::secenekler(markalar, QStringLiteral("—"));
    kategori_ = katalog::gecerliId(azI(azAlan(r, "kategori_id")), katS);
    marka_ = katalog::gecerliId(azI(azAlan(r, "marka_id")), markaS);
    const QString p = m(r, "para_birimi");
    // Limits the currency to the codes the picker offers. An empty or unknown code opens as TRY: a
    // row holding "GBP" shows TRY.
    para_ = p == u"EUR" || p == u"USD" || p == u"TRY" ? p : QStringLiteral("TRY");
    // One key serves as object name ("uf-kod"), as entry in girdiler_ and as JSON name. govde()
    // looks fields up by the same key, so a rename has to be made in each place.
    const auto metinAlani = [this](const char *a, const QString &deger) {
        auto *g = new DpxGirdi({.metin = deger});
        g->setObjectName(QStringLiteral("uf-") + QLatin1String(a));
        girdiler_.insert(QLatin1String(a), g);
        return g;
    };
    // The rule flag is false for "fiyat" and true for the two percentages. govde() and the
    // sayiKutusu() calls pass the same flags, and they must agree so that the number shown is the
    // one sent.
    const auto sayi = [this](const char *a, const QString &deger) {
        DpxGirdi *g = sayiAlani(deger, QStringLiteral("uf-") + QLatin1String(a),
                                katalog::sayiKurali(QLatin1String(a) != u"fiyat"));
        girdiler_.insert(QLatin1String(a), g);
        return g;
    };
    const QString birim = m(r, "birim").isEmpty() ? QStringLiteral("Adet") : m(r, "birim");
    // A reference into r, which therefore has to live until the KDV box is made. Null opens as 20;
    // a stored 0 is a real rate and is kept.
    const Json &kdv = azAlan(r, "kdv_orani");
    auto *dizi = dpxDikeyDuzen(this, 12);
    dizi->addWidget(new DpxAlan(QStringLiteral("Ürün Adı"), true, metinAlani("baslik", m(r, "baslik"))));
    dizi->addWidget(
        new DpxIkili(new DpxAlan(QStringLiteral("Kod"), false, metinAlani("kod", m(r, "kod"))),
                     new DpxAlan(QStringLiteral("Barkod"), false, metinAlani("barkod", m(r, "barkod")))));
    // The pickers report into kategori_, marka_ and para_, and govde() reads those members.
    // kategoriSec() and its like therefore change what is sent without moving the picker. The
    // guarded pointer makes a late callback do nothing once the window is gone.
    QPointer<TklUrunPenceresi> ben = this;
    auto *kat = new DpxSecici<qint64>(kategori_, secenekListesi(katS), [ben](const qint64 &id) {
        if (ben)
            ben->kategori_ = id;
    });
    kat->setObjectName(QStringLiteral("uf-kategori"));
    auto *marka = new DpxSecici<qint64>(marka_, secenekListesi(markaS), [ben](const qint64 &id) {
        if (ben)
            ben->marka_ = id;
    });
    marka->setObjectName(QStringLiteral("uf-marka"));
    dizi->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Kategori"), false, kat),
                                 new DpxAlan(QStringLiteral("Marka"), false, marka)));
    // The order is a plain text field, not one of sayi()'s: siraOku() reads it as a whole number,
    // and it is not rewritten on leaving.
    dizi->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Birim"), false, metinAlani("birim", birim)),
                                 new DpxAlan(QStringLiteral("Sıra"), false,
                                             metinAlani("sira", QString::number(azI(azAlan(r, "sira")))))));
    const QList<std::pair<QString, QString>> paralar{{QStringLiteral("TRY"), QStringLiteral("TRY")},
                                                     {QStringLiteral("EUR"), QStringLiteral("EUR")},
                                                     {QStringLiteral("USD"), QStringLiteral("USD")}};
    auto *para = new DpxSecici<QString>(para_, secenekListesi(paralar), [ben](const QString &p) {
        if (ben)
            ben->para_ = p.isEmpty() ? QStringLiteral("TRY") : p;
    });
    para->setObjectName(QStringLiteral("uf-para"));
    dizi->addWidget(new DpxIkili(sayiKutusu(QStringLiteral("Fiyat"),
                                            sayi("fiyat", dpxSayiYaz(katalog::fiyat(azAlan(r, "fiyat")))),
                                            katalog::sayiKurali(false)),
                                 new DpxAlan(QStringLiteral("Para"), false, para)));
    dizi->addWidget(new DpxIkili(
        sayiKutusu(QStringLiteral("İsk %"),
                   sayi("iskonto_orani", dpxSayiYaz(azD(azAlan(r, "iskonto_orani")))),
                   katalog::sayiKurali(true)),
        sayiKutusu(QStringLiteral("KDV %"),
                   sayi("kdv_orani", kdv.is_null() ? QStringLiteral("20") : dpxSayiYaz(azD(kdv))),
                   katalog::sayiKurali(true))));
    aciklama_ = new tanim::CokSatirli(QStringLiteral("uf-aciklama"), m(r, "aciklama"), QString(), 2);
    aciklama_->setMaximumHeight(aciklama_->minimumHeight() * 2);
    dizi->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_));
    // Taken once the fields are all made, because govde() reads each of them. If olusturmaKur()
    // returns true, this opening body is dropped again.
    ilk_ = govde();
    // What was sent is input the window did not open with.
    if (olusturmaKur(dizi))
        ilk_ = std::nullopt;
}

// Null for a key the constructor did not register. govde() uses the result without a check, so a
// key added there needs its field in the constructor.
DpxGirdi *TklUrunPenceresi::girdi(const char *anahtar) const {
    return girdiler_.value(QLatin1String(anahtar));
}

void TklUrunPenceresi::showEvent(QShowEvent *olay) {
    TanimOlusturmaGovdesi::showEvent(olay);
    sonraOdakla(girdi("baslik"));
}

std::optional<Json> TklUrunPenceresi::govde() const {
    // The four numbers are read before anything is built, so one bad field gives none, not a
    // half-filled body.
    const std::optional<qint64> sira = katalog::siraOku(girdi("sira")->metin());
    const std::optional<QString> fiyat =
        katalog::sayiMetni(girdi("fiyat")->metin(), katalog::sayiKurali(false));
    const std::optional<QString> iskonto =
        katalog::sayiMetni(girdi("iskonto_orani")->metin(), katalog::sayiKurali(true));
    const std::optional<QString> kdv =
        katalog::sayiMetni(girdi("kdv_orani")->metin(), katalog::sayiKurali(true));
    if (!sira || !fiyat || !iskonto || !kdv)
        return std::nullopt;
    Json g = Json::object();
    // 0 stands for a product without a row. The id comes from satir_ alone, so a held create that
    // refills the fields still sends 0.
    g["id"] = satir_ ? azI(azAlan(*satir_, "id")) : 0;
    g["baslik"] = s8(girdi("baslik")->metin());
    g["kod"] = s8(girdi("kod")->metin());
    g["barkod"] = s8(girdi("barkod")->metin());
    g["kategori_id"] = kategori_;
    g["marka_id"] = marka_;
    g["birim"] = s8(girdi("birim")->metin());
    g["sira"] = *sira;
    // Price, discount and VAT go out as the text sayiMetni() gave, with no rounding through a
    // double here; sira is a JSON integer.
    g["fiyat"] = fiyat->toStdString();
    g["para_birimi"] = para_.toStdString();
    g["iskonto_orani"] = iskonto->toStdString();
    g["kdv_orani"] = kdv->toStdString();
    g["aciklama"] = s8(aciklama_->toPlainText());
    return g;
}

bool TklUrunPenceresi::kirli() const {
    // Compares whole bodies, so an edit that is undone reads as unchanged again. An unreadable
    // number gives none, which differs from a stored opening body and so counts as a change. With
    // ilk_ none, a readable body counts as changed even if nothing was typed.
    return govde() != ilk_;
}

QCoro::Task<> TklUrunPenceresi::kaydet() {
    if (mesgul())
        co_return;
    // Checked here because govde() accepts an empty name; a name of spaces counts as empty.
    if (girdi("baslik")->metin().trimmed().isEmpty()) {
        co_await uyar(QStringLiteral("Ürün adı gerekli."));
        co_return;
    }
    const std::optional<Json> g = govde();
    if (!g) {
        co_await uyar(QStringLiteral("Sayı alanlarını kontrol edin."),
                      QStringLiteral("Sıra tam sayı; fiyat, iskonto ve KDV sayı olmalıdır."));
        co_return;
    }
    if (olusturuyor()) {
        auto is = olusturmaGonder(*g);
        co_await is;
        co_return;
    }
    auto is = govdeGonder(kaydet_, *g, QStringLiteral("Ürün kaydedilemedi"));
    co_await is;
}

// ---- a brand or a category

QString TklSinifPenceresi::baslik(const QString &isim, bool yeni) {
    // "Marka" gives "Yeni Marka" for a new row and "Marka düzenle" for an existing one.
    return yeni ? QStringLiteral("Yeni ") + isim : isim + QStringLiteral(" düzenle");
}

TklSinifPenceresi::TklSinifPenceresi(SzSorular &sorular, std::optional<Json> satir, QString isim,
                                     QString adEtiketi, std::optional<QList<Json>> kategoriler, Kaydet kaydet,
                                     TanimOlusturma olusturma, QWidget *ust)
    : TanimOlusturmaGovdesi(sorular, std::move(olusturma), ust), satir_(std::move(satir)),
      isim_(std::move(isim)), kategori_(kategoriler.has_value()), kaydet_(std::move(kaydet)) {
    setObjectName(QStringLiteral("sn-penceresi"));
    // A new one left open starts from what it sent, held under the band until it is settled.
    const std::optional<Json> acik = satir_ ? std::nullopt : acikGovde();
    // Three sources in order: the row, the held create, an empty object. acik is kept because it
    // also decides ilk_ at the end.
    const Json r = satir_ ? *satir_ : acik.value_or(Json::object());
    auto *dizi = dpxDikeyDuzen(this, 12);
    ad_ = new DpxGirdi({.metin = m(r, "baslik")});
    ad_->setObjectName(QStringLiteral("sn-ad"));
    dizi->addWidget(new DpxAlan(adEtiketi, true, ad_));
    // The presence of the list sets kategori_, not its length: an empty list still makes a
    // category window with a parent picker.
    if (kategori_) {
        // Its own descendants are left out: a category is never made its own ancestor.
        ustler_ = katalog::ustSecenekleri(*kategoriler, azI(azAlan(r, "id")));
        ust_ = katalog::gecerliId(azI(azAlan(r, "ust_id")), ustler_);
        QPointer<TklSinifPenceresi> ben = this;
        // This local hides the constructor's ust, the parent widget, which the base has already
        // received.
        auto *ust = new DpxSecici<qint64>(ust_, secenekListesi(ustler_), [ben](const qint64 &id) {
            if (ben)
                ben->ust_ = id;
        });
        ust->setObjectName(QStringLiteral("sn-ust"));
        dizi->addWidget(new DpxAlan(QStringLiteral("Üst Kategori"), false, ust));
    }
    sira_ = new DpxGirdi({.metin = QString::number(azI(azAlan(r, "sira")))});
    sira_->setObjectName(QStringLiteral("sn-sira"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Sıra"), false, sira_));
    olusturmaKur(dizi);
    // Read after the last field is made, as govde() uses ad_ and sira_. acik already tells whether
    // a sent body is held, so olusturmaKur()'s answer is not used.
    ilk_ = govde();
    // What was sent is input the window did not open with.
    if (acik)
        ilk_ = std::nullopt;
}

void TklSinifPenceresi::showEvent(QShowEvent *olay) {
    TanimOlusturmaGovdesi::showEvent(olay);
    sonraOdakla(ad_);
}

std::optional<Json> TklSinifPenceresi::govde() const {
    const std::optional<qint64> sira = katalog::siraOku(sira_->metin());
    if (!sira)
        return std::nullopt;
    Json g = Json::object();
    g["id"] = satir_ ? azI(azAlan(*satir_, "id")) : 0;
    g["baslik"] = s8(ad_->metin());
    // A brand's body leaves the key out instead of sending 0.
    if (kategori_)
        g["ust_id"] = ust_;
    g["sira"] = *sira;
    return g;
}

bool TklSinifPenceresi::kirli() const {
    return govde() != ilk_;
}

QCoro::Task<> TklSinifPenceresi::kaydet() {
    if (mesgul())
        co_return;
    if (ad_->metin().trimmed().isEmpty()) {
        co_await uyar(isim_ + QStringLiteral(" adı gerekli."));
        co_return;
    }
    const std::optional<Json> g = govde();
    if (!g) {
        co_await uyar(QStringLiteral("Sıra tam sayı olmalıdır."));
        co_return;
    }
    if (olusturuyor()) {
        auto is = olusturmaGonder(*g);
        co_await is;
        co_return;
    }
    auto is = govdeGonder(kaydet_, *g);
    co_await is;
}

QCoro::Task<std::optional<QString>> tklUrunPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                       std::optional<Json> satir, QList<Json> kategoriler,
                                                       QList<Json> markalar, TklUrunPenceresi::Kaydet kaydet,
                                                       TanimOlusturma olusturma) {
    // The context can be gone by the time this runs; then no window is made and the caller gets
    // none.
    if (!baglam)
        co_return std::nullopt;
    const QString baslik = satir ? QStringLiteral("Ürünü düzenle") : QStringLiteral("Yeni Ürün");
    // Made without a parent and handed to szPencereAc(); it is not touched after the await.
    // sorular is a raw pointer and must be valid here.
    auto *govde = new TklUrunPenceresi(*sorular, std::move(satir), std::move(kategoriler),
                                       std::move(markalar), std::move(kaydet), std::move(olusturma));
    const std::optional<QVariant> sonuc = co_await szPencereAc(baglam, govde, baslik, 720);
    if (!sonuc)
        co_return std::nullopt;
    co_return sonuc->toString();
}

QCoro::Task<std::optional<QString>>
tklSinifPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular, std::optional<Json> satir, QString isim,
                    QString adEtiketi, std::optional<QList<Json>> kategoriler,
                    TklSinifPenceresi::Kaydet kaydet, TanimOlusturma olusturma) {
    if (!baglam)
        co_return std::nullopt;
    // Made before isim is moved into the window, since a moved-from string cannot be relied on to
    // hold the name.
    const QString baslik = TklSinifPenceresi::baslik(isim, !satir);
    auto *govde = new TklSinifPenceresi(*sorular, std::move(satir), std::move(isim), std::move(adEtiketi),
                                        std::move(kategoriler), std::move(kaydet), std::move(olusturma));
    const std::optional<QVariant> sonuc = co_await szPencereAc(baglam, govde, baslik, 460);
    if (!sonuc)
        co_return std::nullopt;
    co_return sonuc->toString();
}

} // namespace tarvix
