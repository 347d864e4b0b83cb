/*
 * Runs the three price dialogs: group details, group rates and the list price percentage. Each
 * entry coroutine builds a form, and formAc puts it in an editor window and waits for it to close.
 * Confirming calls the form's devam, which passes the typed texts to a checking function. A good
 * result closes the window and travels back as a QVariant; an error, or a group form without
 * changes, is reported while the window stays open. The coroutine then turns the QVariant into an
 * optional, empty when nothing was confirmed. Nothing here saves a change: the caller receives it.
 */
#include "app/ekranlar/depo/fiyat/fiyat_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The light blue note at the foot of the dialogs.
class BilgiNotu : public QWidget {
public:
    BilgiNotu(const QString &metin, QWidget *ust) : QWidget(ust) {
        auto *d = dpxYatayDuzen(this, 8, {12, 10, 12, 10});
        d->addWidget(new IkonEtiketi(Ikon{0xF05A}, 13, QColor(Tema::Palet::mavi600), this), 0, Qt::AlignTop);
        d->addWidget(fiyatEtiketi(metin, 12, QFont::Normal, Tema::Palet::gri700, this), 1);
    }

protected:
    void paintEvent(QPaintEvent *) override { fiyatKutuCiz(this, Tema::Palet::mavi50, Tema::Palet::mavi200); }
};

// Covers the plain fields. Those that need autofocus, an Enter action or a suffix fill a
// DpxGirdi::Ayar themselves.
DpxGirdi *girdi(const QString &metin, const QString &ipucu, bool sayisal, QWidget *ust) {
    DpxGirdi::Ayar ayar;
    ayar.metin = metin;
    ayar.ipucu = ipucu;
    ayar.sayisal = sayisal;
    return new DpxGirdi(ayar, ust);
}

// The row has no parent yet, so the caller must add it to a layout, which then owns it. Equal
// stretch gives both fields the same share of the width.
QHBoxLayout *yanYana(QWidget *a, QWidget *b) {
    auto *s = new QHBoxLayout;
    s->setSpacing(12);
    s->addWidget(a, 1);
    s->addWidget(b, 1);
    return s;
}

// Shared ending of the two group forms. The outcomes are tested in order: a change, no change, an
// error. Only a change closes the window; the other two keep the form open with what was typed.
// Each outcome is also recorded in durum.
void sonucuGoster(QWidget *form, FiyatFormDurumu &durum, const FiyatFormSonucu &sonuc) {
    if (sonuc.degisiklik) {
        durum.degisiklik = sonuc.degisiklik;
        // The form goes with its frame: the map leaves as its text.
        dpxDiyalogKapat(form, fiyatDegisiklikMetni(*sonuc.degisiklik));
    } else if (sonuc.degisiklikYok) {
        // A counter instead of a flag, so a second confirm without changes can be told from the
        // first.
        ++durum.degisiklikYok;
        dpxBildirim(form, QStringLiteral("Değişiklik yok"));
    } else {
        durum.hataBasligi = sonuc.hataBasligi;
        dpxHata(form, sonuc.hataBasligi, sonuc.hataMetni);
    }
}

// Width of a percentage field that stands alone on its row, where it would otherwise have the full
// width to fill.
constexpr int kDarAlan = 180;

// Hint under the purchase discount: while a chain is filled in it says the rate is calculated,
// otherwise it shows the form's own text for an empty field.
QString zincirYardimi(bool zincirVar, const QString &bos) {
    return zincirVar ? QStringLiteral("Zincirden hesaplanır.") : bos;
}

// What a form's confirm left: its change map, or none.
std::optional<Json> haritaOf(const QVariant &sonuc) {
    // sonucuGoster closes with text, so any other type means the window went away without a
    // confirmed change.
    if (sonuc.typeId() != QMetaType::QString)
        return std::nullopt;
    // The last argument turns exceptions off: text that cannot be parsed gives a discarded value,
    // which is not an object and so ends as nullopt below.
    Json harita = Json::parse(sonuc.toString().toStdString(), nullptr, false);
    if (!harita.is_object())
        return std::nullopt;
    return harita;
}

// Opens a form in the editor window: its confirm (the button, Ctrl+S) runs the form's devam, and
// with a field's text changed Esc, × and "Vazgeç" ask before it goes. Gives what the confirm left.
template <class Form>
QCoro::Task<QVariant> formAc(QWidget *baglam, Form *form, QString baslik, qreal genislik, QString onay) {
    auto *pencere = new DpxFormPenceresi(
        {.baslik = std::move(baslik), .govde = form, .enFazlaGenislik = genislik, .birincilEtiket = onay});
    // Becomes null once the form is destroyed. Both callbacks below go through it, so a late call
    // does nothing and reports no changes.
    QPointer<Form> f = form;
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, form, [f] {
        if (f)
            f->devam();
    });
    // The field texts are captured here, after the form's constructor has filled them, so
    // prefilled values don't count as edits. Text typed and then put back to its opening value
    // doesn't count either.
    pencere->kirliIslevAyarla(
        [f, acilis = formAlanDegerleri(form)] { return f && formAlanDegerleri(f) != acilis; });
    co_return co_await formPenceresiAc(baglam, pencere);
}

} // namespace

// Serves two cases: an empty grup means a new group, otherwise that group's details are edited.
// varsayilanVar changes just the texts shown; it is not kept and has no part in the result.
FiyatGrupFormu::FiyatGrupFormu(std::optional<FiyatGrubu> grup, FiyatMarkasi marka, bool varsayilanVar,
                               QWidget *ust)
    : QWidget(ust), grup_(std::move(grup)), marka_(std::move(marka)) {
    // Read from the member, because the parameter has already been moved into it.
    const bool yeni = !grup_;
    auto *d = dpxDikeyDuzen(this, 12);
    d->addWidget(fiyatEtiketi(yeni ? marka_.ad : grup_->grupNo + QStringLiteral(" · ") + grup_->marka, 14,
                              QFont::Bold, Tema::Palet::gri900, this));
    if (yeni && !varsayilanVar)
        d->addWidget(new BilgiNotu(
            QStringLiteral(
                "Markanın varsayılan grubu yok: bu grup markanın genel anlaşması (varsayılan) olur."),
            this));
    {
        DpxGirdi::Ayar ayar;
        ayar.metin = yeni ? QString() : grup_->ad;
        ayar.ipucu = QStringLiteral("Ürün ailesi (ör. Kontrol-Koruma)");
        // The name is the required field, so typing starts there.
        ayar.otomatikOdak = true;
        ad_ = new DpxGirdi(ayar, this);
    }
    d->addWidget(new DpxAlan(QStringLiteral("Grup Adı"), true, ad_, {}, this));
    kod_ = girdi(yeni ? QString() : grup_->kod, {}, false, this);
    tedarikci_ = girdi(yeni ? QString() : grup_->tedarikci, {}, false, this);
    d->addLayout(yanYana(new DpxAlan(QStringLiteral("Üretici Grup Kodu"), false, kod_, {}, this),
                         new DpxAlan(QStringLiteral("Tedarikçi"), false, tedarikci_, {}, this)));
    // The rate fields are created for a new group alone. An existing group gets its rates in
    // FiyatOranFormu, so alis_, zincir_ and satis_ must not be used when grup_ is set.
    if (yeni) {
        alis_ = girdi({}, {}, true, this);
        zincir_ = girdi({}, QStringLiteral("40+10+5"), false, this);
        // No first call to zincirDegisti is needed, unlike in FiyatOranFormu, because the chain
        // starts empty and the hint below already fits that.
        zincir_->setDegisti([this](const QString &) { zincirDegisti(); });
        alisAlani_ = new DpxAlan(QStringLiteral("Alış İskontosu (%)"), false, alis_,
                                 QStringLiteral("Boş bırakılabilir."), this);
        d->addLayout(
            yanYana(alisAlani_, new DpxAlan(QStringLiteral("Alış Zinciri"), false, zincir_, {}, this)));
        satis_ = girdi({}, {}, true, this);
        satis_->setFixedWidth(kDarAlan);
        d->addWidget(new DpxAlan(QStringLiteral("Satış İskontosu (%)"), false, satis_,
                                 varsayilanVar ? QStringLiteral("Boş = markanın varsayılan grubundan.")
                                               : QStringLiteral("Boş = satış anlaşması yok."),
                                 this));
    }
    notlar_ = girdi(yeni ? QString() : grup_->notlar, {}, false, this);
    d->addWidget(new DpxAlan(QStringLiteral("Notlar"), false, notlar_, {}, this));
    // What the new group does to prices depends on the default group. With one in place the new
    // group starts without products and changes nothing; without one it becomes the default, and
    // its rates may reach products at once.
    if (yeni)
        d->addWidget(new BilgiNotu(
            varsayilanVar
                ? QStringLiteral(
                      "Grup numarası (ör. ABB-3) otomatik verilir. Yeni gruba ürün atanmadığı için fiyatlar "
                      "değişmez; ürünleri ürün kartındaki Fiyat penceresinden gruba bağlayabilirsiniz.")
                : QStringLiteral(
                      "Grup numarası (ör. ABB-3) otomatik verilir. Varsayılan grup olacağı için grubu "
                      "olmayan ürünler ve oranı boş gruplardaki ürünler bu grubun oranlarını alır: oran "
                      "girdiyseniz fiyatlar değişebilir, kaydetmeden önce etkisi önizlenir."),
            this));
}

// A filled chain takes over the purchase rate: with "40+10+5" typed, the percentage field becomes
// read-only, and clearing the chain opens it again. Spaces alone count as empty. The percentage
// text itself is left as it was.
void FiyatGrupFormu::zincirDegisti() {
    const bool zincirVar = !zincir_->metin().trimmed().isEmpty();
    alis_->setSaltOkunur(zincirVar);
    alisAlani_->setIpucu(zincirYardimi(zincirVar, QStringLiteral("Boş bırakılabilir.")));
}

void FiyatGrupFormu::devam() {
    // Cleared first, so the title of an earlier error doesn't outlast a later confirm that
    // succeeds or finds no change.
    durum_.hataBasligi.clear();
    const FiyatFormSonucu sonuc =
        grup_ ? fiyatGrupBilgisi(*grup_, ad_->metin(), kod_->metin(), tedarikci_->metin(), notlar_->metin())
              : fiyatYeniGrup(marka_.markaId, ad_->metin(), kod_->metin(), tedarikci_->metin(),
                              notlar_->metin(), alis_->metin(), zincir_->metin(), satis_->metin());
    sonucuGoster(this, durum_, sonuc);
}

// varsayilan is used in the constructor alone, to show which sales rate an empty field falls back
// to; it is not stored.
FiyatOranFormu::FiyatOranFormu(FiyatGrubu grup, std::optional<FiyatGrubu> varsayilan, QWidget *ust)
    : QWidget(ust), grup_(std::move(grup)) {
    auto *d = dpxDikeyDuzen(this, 12);
    d->addWidget(fiyatEtiketi(grup_.grupNo + QStringLiteral(" · ") + grup_.ad, 14, QFont::Bold,
                              Tema::Palet::gri900, this));
    // The product count is always added, so this line is never empty. A default group with 12
    // products reads as the brand, "markanın varsayılan grubu" and "12 ürün", joined with dots.
    QStringList alt;
    if (!grup_.marka.isEmpty())
        alt << grup_.marka;
    if (grup_.varsayilan)
        alt << QStringLiteral("markanın varsayılan grubu");
    alt << fiyatSayi(grup_.uye) + QStringLiteral(" ürün");
    d->addWidget(fiyatEtiketi(alt.join(QStringLiteral(" · ")), 12, QFont::Normal, Tema::Palet::gri500, this));
    alis_ = girdi(fiyatYuzdeMetni(grup_.alisIskonto), {}, true, this);
    zincir_ = girdi(grup_.alisZincir, QStringLiteral("40+10+5"), false, this);
    zincir_->setDegisti([this](const QString &) { zincirDegisti(); });
    alisAlani_ = new DpxAlan(QStringLiteral("Alış İskontosu (%)"), false, alis_, {}, this);
    d->addLayout(
        yanYana(alisAlani_, new DpxAlan(QStringLiteral("Alış Zinciri"), false, zincir_,
                                        QStringLiteral("Doluysa alış oranı zincirden hesaplanır."), this)));
    satis_ = girdi(fiyatYuzdeMetni(grup_.satisIskonto), {}, true, this);
    satis_->setFixedWidth(kDarAlan);
    // An empty sales rate means different things. In the default group there is nothing further to
    // fall back to; in another group the brand's default applies, and its current rate is shown in
    // brackets.
    const QString satisYardimi =
        grup_.varsayilan
            ? QStringLiteral("Boş = markanın genel satış anlaşması yok.")
            : QStringLiteral("Boş = markanın varsayılan grubundan (") +
                  fiyatYuzdesi(varsayilan ? varsayilan->satisIskonto : std::nullopt) + QStringLiteral(").");
    satisAlani_ = new DpxAlan(QStringLiteral("Satış İskontosu (%)"), false, satis_, satisYardimi, this);
    // Keeps the text on the widget so that satisYardimi can return it without another member.
    satisAlani_->setProperty("yardim", satisYardimi);
    d->addWidget(satisAlani_);
    d->addWidget(
        new BilgiNotu(QStringLiteral("Önizle, değişikliğin etkisini sunucuda hesaplar: kaç ürün, site fiyatı "
                                     "nasıl değişir, zarara düşen var mı. Onayınız olmadan hiçbir şey "
                                     "değişmez. Grup oranı kararlarını yalnız firma sahibi onaylar."),
                      this));
    // The chain may come prefilled, and its callback was attached after the text was set. This
    // call gives the purchase field its read-only state and its hint, and has to come after
    // alisAlani_ is created.
    zincirDegisti();
}

QString FiyatOranFormu::satisYardimi() const {
    return satisAlani_->property("yardim").toString();
}

void FiyatOranFormu::zincirDegisti() {
    const bool zincirVar = !zincir_->metin().trimmed().isEmpty();
    alis_->setSaltOkunur(zincirVar);
    alisAlani_->setIpucu(zincirYardimi(zincirVar, QStringLiteral("Boş = alış anlaşması yok.")));
}

void FiyatOranFormu::devam() {
    durum_.hataBasligi.clear();
    // Both purchase texts are passed even when the chain has locked the percentage field, so the
    // choice between them is left to fiyatGrupOrani.
    sonucuGoster(this, durum_, fiyatGrupOrani(grup_, alis_->metin(), zincir_->metin(), satis_->metin()));
}

FiyatListeYuzdeFormu::FiyatListeYuzdeFormu(const QString &kapsam, QWidget *ust) : QWidget(ust) {
    auto *d = dpxDikeyDuzen(this, 10);
    d->addWidget(fiyatEtiketi(QStringLiteral("Kapsam"), 11.5, QFont::Normal, Tema::Palet::gri500, this));
    d->addWidget(fiyatEtiketi(kapsam, 13.5, QFont::Bold, Tema::Palet::gri900, this));
    // The choices carry the sign, 1 for a raise and -1 for a cut, so the user types the percentage
    // apart from its direction. The callback keeps yon_ in step with each pick.
    yonSecimi_ = new DpxMiniSecim<int>(
        1, {{1, QStringLiteral("Zam (+)")}, {-1, QStringLiteral("İndirim (\u2212)")}},
        [this](const int &yon) { yon_ = yon; }, this);
    d->addWidget(new DpxAlan(QStringLiteral("Yön"), false, yonSecimi_, {}, this));
    DpxGirdi::Ayar ayar;
    ayar.sayisal = true;
    ayar.otomatikOdak = true;
    // Enter in the field takes the same path as the confirm button.
    ayar.enter = [this] {
        devam();
    };
    auto *isaret = fiyatEtiketi(QStringLiteral("%"), 13, QFont::DemiBold, Tema::Palet::gri500, nullptr);
    ayar.sonEk = isaret;
    yuzde_ = new DpxGirdi(ayar, this);
    yuzde_->setFixedWidth(kDarAlan);
    d->addWidget(new DpxAlan(QStringLiteral("Yüzde"), false, yuzde_, {}, this));
    d->addWidget(
        new BilgiNotu(QStringLiteral("Liste fiyatları bu oranda değişir (kuruşa yuvarlanır). Kurala bağlı "
                                     "ürünlerde net satış yeniden hesaplanır; elle fiyatlı ürünlerde yalnız "
                                     "liste değişir. Önizlemeden sonra onayınızla uygulanır."),
                      this));
}

// Sets the stored direction and the visible choice together, because devam reads yon_ and not the
// selector.
void FiyatListeYuzdeFormu::yonAyarla(int yon) {
    yon_ = yon;
    yonSecimi_->setDeger(yon);
}

void FiyatListeYuzdeFormu::devam() {
    const FiyatYuzdeSonucu s = fiyatListeYuzdesiOku(yon_, yuzde_->metin());
    // No percentage means the text was refused: the error is shown and the window stays open for
    // another try.
    if (!s.yuzde) {
        durum_.hataBasligi = s.hataBasligi;
        dpxHata(this, s.hataBasligi, s.hataMetni);
        return;
    }
    durum_.yuzde = s.yuzde;
    // Has to leave as a double, since fiyatListeYuzdePenceresi checks for exactly that type and
    // would treat another one as cancelled.
    dpxDiyalogKapat(this, *s.yuzde);
}

// The arguments are taken by value because the coroutine pauses while the window is open, and
// references could outlive what they point to.
QCoro::Task<std::optional<Json>> fiyatGrupFormu(QWidget *baglam, std::optional<FiyatGrubu> grup,
                                                FiyatMarkasi marka, bool varsayilanVar) {
    const QString baslik = grup ? QStringLiteral("Grup Bilgileri") : QStringLiteral("Yeni İskonto Grubu");
    auto *form = new FiyatGrupFormu(std::move(grup), std::move(marka), varsayilanVar);
    const QString onay = QStringLiteral("Kaydet");
    const QVariant sonuc = co_await formAc(baglam, form, baslik, 580, onay);
    co_return haritaOf(sonuc);
}

// The confirm is labelled "Önizle" because the returned map is a proposal: the effect is still to
// be previewed and approved.
QCoro::Task<std::optional<Json>> fiyatOranPenceresi(QWidget *baglam, FiyatGrubu grup,
                                                    std::optional<FiyatGrubu> varsayilan) {
    auto *form = new FiyatOranFormu(std::move(grup), std::move(varsayilan));
    const QString baslik = QStringLiteral("Oranları Düzenle");
    const QString onay = QStringLiteral("Önizle");
    const QVariant sonuc = co_await formAc(baglam, form, baslik, 560, onay);
    co_return haritaOf(sonuc);
}

QCoro::Task<std::optional<double>> fiyatListeYuzdePenceresi(QWidget *baglam, QString kapsam) {
    auto *form = new FiyatListeYuzdeFormu(kapsam);
    const QString baslik = QStringLiteral("Liste Fiyatı %");
    const QString onay = QStringLiteral("Önizle");
    const QVariant sonuc = co_await formAc(baglam, form, baslik, 480, onay);
    if (sonuc.typeId() != QMetaType::Double)
        co_return std::nullopt;
    co_return sonuc.toDouble();
}

} // namespace tarvix
