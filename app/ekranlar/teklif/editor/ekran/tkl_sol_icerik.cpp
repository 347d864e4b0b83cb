/*
 * Builds a quote's editing form inside one scroll area and keeps it in step with the controller's
 * document. Control enters through yenile, which stores the document and the rights, has kur
 * create the widgets on the first call, and then pushes the current values into them. Edits travel
 * the other way: widget callbacks start writes on the controller, while template and status
 * choices go out through the callbacks in Ayar. The free functions work out the approval strip,
 * the picker entries and the extended notes from plain data, without a widget. Callbacks and
 * coroutines hold QPointers, because they can run after the column or the controller has been
 * destroyed.
 */
#include "app/ekranlar/teklif/editor/ekran/tkl_sol_icerik.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/teklif/editor/tkl_alan_girdisi.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_gorunum_bolumu.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_alan.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_bekleyen_satirlari.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/ekranlar/teklif/tkl_tarih_alani.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kUcgen{0xf071};
constexpr Ikon kKilit{0xf023};
constexpr Ikon kBilgi{0xf05a};
constexpr Ikon kKimlik{0xf2c2};
constexpr Ikon kYazi{0xf1dd};
constexpr Ikon kListe{0xf03a};
constexpr Ikon kEl{0xf2b5};
constexpr Ikon kNot{0xf249};
constexpr Ikon kArti{0xf067};

// Looks for a status code among the document's next statuses. The option is copied to bulunan on a
// hit only; on a miss bulunan keeps what it held, so callers go by the return value before using
// it.
bool sonrakiVar(const TeklifDetay &d, const QString &kod, TeklifDurumSecenegi *bulunan = nullptr) {
    for (const TeklifDurumSecenegi &s : d.sonraki)
        if (s.kod == kod) {
            if (bulunan)
                *bulunan = s;
            return true;
        }
    return false;
}

// Starts a write or dialog without waiting for it. A QCoro task begins running when it is created
// and goes on after its Task object is destroyed, so dropping it here does not cancel the work;
// only the result is lost.
template <class T> void birak(QCoro::Task<T> is) {
    Q_UNUSED(is);
}

} // namespace

// Puts the strip's text together sentence by sentence and picks at most one button. The sentences
// and the button are decided separately, so a plan can carry text with Dugme::yok, for example
// while the status is onay_bekliyor and the user has no right to approve.
std::optional<TklOnayPlani> tklOnayPlani(const TeklifDetay &detay, const TeklifOnay &onay,
                                         const TeklifIzinleri &izinler, bool kilitli) {
    // A strip exists only while approval is required, not yet given, and the document can still
    // change; past this line onay.onayli is false, which the sentences below rely on.
    if (!onay.gerekli || onay.onayli || kilitli)
        return std::nullopt;
    TklOnayPlani p;
    QStringList cumleler{QStringLiteral("Belgede ") + onay.metin() +
                         QStringLiteral(" var: gönderimden önce yönetici onayı gerekir.")};
    const QString durum = detay.durumKod;
    TeklifDurumSecenegi onaylandi, onayBekliyor;
    // Both lookups ignore the user's rights; those are combined with the results further down. The
    // option objects are meaningful only where the matching flag is true.
    const bool onaylanabilir = sonrakiVar(detay, QStringLiteral("onaylandi"), &onaylandi);
    const bool gonderilebilir = sonrakiVar(detay, QStringLiteral("onay_bekliyor"), &onayBekliyor);
    // The status still says approved although onay.onayli is false, so the text explains why
    // approval is being asked for again.
    if (durum == u"onaylandi")
        cumleler << QStringLiteral("Onaydan sonra fiyat / iskonto değiştiği için önceki onay geçersiz.");
    if (durum == u"onay_bekliyor")
        cumleler << QStringLiteral("Yönetici onayı bekleniyor.");
    if (izinler.onayla && onaylanabilir)
        cumleler << QStringLiteral("Onay yetkiniz var: gönderdiğinizde onayınız kaydedilir.");
    // Shown to a user who can neither approve nor move the document to onay_bekliyor from its
    // present status, and who is not already waiting there: without this sentence the strip would
    // offer no way on.
    if (!izinler.onayla && !gonderilebilir && durum != u"onay_bekliyor")
        cumleler << QStringLiteral("Onaya göndermek için durumu önce \"Teklif Hazır\"a alın.");
    p.metin = cumleler.join(u' ');
    // Approving is tested first and wins when both moves are possible. With onaylandi and
    // onay_bekliyor both among the next statuses, a user with the onayla right gets the approve
    // button; one with only duzenle gets the button that sends for approval.
    if (izinler.onayla && onaylanabilir) {
        p.dugme = TklOnayPlani::Dugme::onayla;
        p.secenek = onaylandi;
    } else if (gonderilebilir && durum != u"onay_bekliyor" && izinler.duzenle) {
        p.dugme = TklOnayPlani::Dugme::onayaGonder;
        p.secenek = onayBekliyor;
    }
    return p;
}

// Entry 0 stands for no banner chosen and comes first, so the list is never empty, even for a
// document without banners.
QList<DpxSecenek<qint64>> tklBannerSecenekleri(const TeklifDetay &detay) {
    QList<DpxSecenek<qint64>> o{{0, QStringLiteral("Varsayılan")}};
    for (const TeklifSecenek &b : detay.secenekler.bannerlar)
        o.append({b.id, b.baslik});
    return o;
}

// Lists the classic look under id 0, then the offered templates, then the applied one if it is not
// among them. With sablonId 7 and offered ids 3 and 5 the entries are 0, 3, 5, 7, so the picker
// has an entry for the value that yenile sets.
QList<DpxSecenek<qint64>> tklSablonSecenekleri(const TeklifDetay &detay) {
    QList<DpxSecenek<qint64>> o{{0, QStringLiteral("Klasik görünüm")}};
    bool var = false;
    for (const TeklifSecenek &s : detay.secenekler.sablonlar) {
        o.append({s.id, s.baslik});
        var = var || s.id == detay.sablonId;
    }
    // Ids of 0 or less add nothing, since 0 already has its entry. The stored name is used as the
    // title, with a general label when that name is empty.
    if (detay.sablonId > 0 && !var)
        o.append({detay.sablonId,
                  detay.sablonAdi.isEmpty() ? QStringLiteral("Uygulanan şablon") : detay.sablonAdi});
    return o;
}

QString tklNotaEkle(const QString &notlar, const TeklifSecenek &hazir) {
    // A preset without a body contributes its title instead, so choosing it still adds text.
    QString ek = hazir.metin.isEmpty() ? hazir.baslik : hazir.metin;
    // The notes are kept as HTML, so a preset that is not HTML is converted before it is joined
    // on; a body that is already HTML goes in unchanged. No separator is put between the old notes
    // and the addition.
    if (!tklHtmlMi(ek))
        ek = tklIsaretlemedenHtml(ek);
    return notlar + ek;
}

// Creates no form widgets: icerik_ and the widget pointers stay null until the first yenile, and
// so do the accessors that return them. denetci_ is read from ayar_ after the move, which works
// because ayar_ is declared before it and so initialised first.
TklSolIcerik::TklSolIcerik(Ayar ayar, QWidget *ust)
    : QScrollArea(ust), ayar_(std::move(ayar)), denetci_(ayar_.denetci) {
    setObjectName(QStringLiteral("tk-sol-icerik"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The approval question serves as the test for the whole set: if it is missing, all of sorular
    // is replaced by the defaults, including other questions the caller may have filled in.
    if (!ayar_.sorular.onay)
        ayar_.sorular = TklEditorSorulari::varsayilan();
}

// Finds a text field by its object name, so it depends on the field being named "tk-alan-" plus
// its key. It covers the fields in alanlar_, the internal note included; the dates and the rich
// texts are not in that list. Null for an unknown key or before the first yenile.
TklAlanGirdisi *TklSolIcerik::alan(const QString &anahtar) const {
    for (TklAlanGirdisi *a : alanlar_)
        if (a->objectName() == QStringLiteral("tk-alan-") + anahtar)
            return a;
    return nullptr;
}

// Creates one text field and registers it in alanlar_, through which yenile later refreshes it. It
// takes the document from detay_ and the parent from icerik_, so both must be set before it is
// called.
TklAlanGirdisi *TklSolIcerik::girdi(const QString &etiket, const QString &anahtar, bool cokSatirli,
                                    QList<TeklifSecenek> hazirlar, bool saltOkunur) {
    QPointer<TeklifEditorDenetcisi> d = denetci_;
    auto *a = new TklAlanGirdisi(
        {.etiket = etiket,
         .anahtar = anahtar,
         .belge = detay_.belge,
         .saltOkunur = saltOkunur,
         .cokSatirli = cokSatirli,
         .yaz = [d](QString k, QString m) -> QCoro::Task<TklKayit> {
             // With the controller gone the write reports reddedildi, through a small coroutine
             // called on the spot. The outer lambda is not a coroutine itself; it just passes a
             // task on, so its captured pointer is not read after a suspension.
             return d ? d->alanYaz(std::move(k), std::move(m)) : []() -> QCoro::Task<TklKayit> {
                 co_return TklKayit::reddedildi;
             }();
         },
         .sunucu =
             [d](const QString &k) {
                 // Asks the controller for its present document instead of capturing detay_, so
                 // the field compares with the value held at that moment, not the one from when it
                 // was built. Empty when there is no controller or no document.
                 return d && d->detay() ? d->detay()->belge.alan(k.toStdString()) : QString();
             },
         .hazirlar = std::move(hazirlar)},
        icerik_);
    alanlar_.append(a);
    return a;
}

// Creates the whole form from top to bottom; the order of the addWidget calls on dizi_ is the
// order on screen. It must run once only: a second run would register the fields in alanlar_ again
// and replace the widgets that the accessors have handed out.
void TklSolIcerik::kur(const TeklifDetay &detay, bool saltOkunur) {
    QPointer<TklSolIcerik> ben(this);
    QPointer<TeklifEditorDenetcisi> d = denetci_;
    icerik_ = new QWidget;
    icerik_->setObjectName(QStringLiteral("tk-sol-icerik-govde"));
    dizi_ = dpxDikeyDuzen(icerik_, 0, {18, 12, 18, 18});

    // The notices get a box and layout of their own, so uyarilariKur can empty and refill them
    // without touching the form below.
    uyariKutusu_ = new QWidget(icerik_);
    uyariDizisi_ = dpxDikeyDuzen(uyariKutusu_, 0);
    dizi_->addWidget(uyariKutusu_);

    // 5. Banner and template.
    banner_ = new DpxSecici<qint64>(qint64(0), {}, [ben, d](const qint64 &id) {
        // Choosing the banner the document already has starts no write.
        if (ben && d && d->detay() && id != d->detay()->belge.bannerId())
            birak(d->ustBilgiSec(id));
    });
    banner_->setObjectName(QStringLiteral("tk-banner-sec"));
    sablonSecici_ = new DpxSecici<qint64>(qint64(0), {}, [ben](const qint64 &id) {
        if (ben)
            ben->sablonSec(id);
    });
    sablonSecici_->setObjectName(QStringLiteral("tk-sablon-sec"));
    banner_->setFixedWidth(260);
    sablonSecici_->setFixedWidth(260);
    bannerAlani_ = new DpxAlan(QStringLiteral("Üst bilgi (antet)"), false, banner_);
    sablonAlani_ = new DpxAlan(QStringLiteral("Belge şablonu"), false, sablonSecici_);
    auto *baslikGovde = new QWidget;
    auto *bg = dpxYatayDuzen(baslikGovde, 16);
    bg->addWidget(bannerAlani_);
    bg->addWidget(sablonAlani_);
    bg->addStretch(1);
    baslikKarti_ = new TklBolum(
        {.simge = kYazi, .baslik = QStringLiteral("Antet ve şablon"), .govde = baslikGovde}, icerik_);
    dizi_->addWidget(baslikKarti_);

    // 6. Identity.
    auto *kunye = new QWidget;
    auto *kd = dpxDikeyDuzen(kunye, 8);
    kd->addWidget(
        girdi(QStringLiteral("Başlık / konu"), QStringLiteral("teklif_baslik"), false, {}, saltOkunur));
    // The helper captures by reference and is used only while kur runs. The degisti callback it
    // stores lives as long as the field, so that one copies the controller pointer and the key.
    // The validity date may be cleared, the document date may not.
    const auto tarihAlani = [&](const QString &anahtar, bool temizlenebilir) {
        return new TklTarihAlani({.deger = detay.belge.alan(anahtar.toStdString()),
                                  .ipucu = QStringLiteral("Tarih seçin"),
                                  .saltOkunur = saltOkunur,
                                  .temizlenebilir = temizlenebilir,
                                  .degisti = [d, anahtar](const QString &deger) {
                                      if (d)
                                          birak(d->alanKaydet(anahtar, deger));
                                  }});
    };
    tarih_ = tarihAlani(QStringLiteral("tarih"), false);
    gecerlilik_ = tarihAlani(QStringLiteral("gecerlilik_bitis"), true);
    // The date fields end where the text fields beside and above them end (before their save mark).
    const auto hizali = [](QWidget *alan) {
        auto *w = new QWidget;
        auto *h = dpxYatayDuzen(w, -1, {0, 0, 28, 0});
        h->addWidget(alan);
        return w;
    };
    kd->addWidget(new DpxIkili(hizali(new DpxAlan(QStringLiteral("Belge tarihi"), false, tarih_)),
                               hizali(new DpxAlan(QStringLiteral("Geçerlilik bitişi"), false, gecerlilik_)),
                               1, 1, kunye));
    kd->addWidget(new DpxIkili(
        girdi(QStringLiteral("İlgili kişi"), QStringLiteral("cari_kisi"), false, {}, saltOkunur),
        girdi(QStringLiteral("E-posta"), QStringLiteral("cari_mail"), false, {}, saltOkunur), 1, 1, kunye));
    kd->addWidget(new DpxIkili(
        girdi(QStringLiteral("Telefon"), QStringLiteral("cari_tel"), false, {}, saltOkunur),
        girdi(QStringLiteral("Adres"), QStringLiteral("cari_adres"), false, {}, saltOkunur), 1, 1, kunye));
    kunye_ = new TklBolum({.simge = kKimlik,
                           .baslik = QStringLiteral("Künye"),
                           .altBaslik = detay.belge.unvan(),
                           .govde = kunye},
                          icerik_);
    dizi_->addWidget(kunye_);

    // 7. Introduction.
    const auto zengin = [&](const QString &anahtar, const QString &ipucu) {
        // The same builder serves the introduction and the closing notes. Saving goes through
        // alanKaydet under the field's key, and yields false when the controller no longer exists,
        // so the editor does not take the text as saved.
        return new TklZenginAlan({.deger = detay.belge.alan(anahtar.toStdString()),
                                  .saltOkunur = saltOkunur,
                                  .ipucu = ipucu,
                                  .kaydet = [d, anahtar](QString html) -> QCoro::Task<bool> {
                                      return d ? d->alanKaydet(anahtar, std::move(html))
                                               : []() -> QCoro::Task<bool> {
                                          co_return false;
                                      }();
                                  }});
    };
    giris_ = zengin(
        QStringLiteral("giris_yazisi"),
        QStringLiteral("Sayın yetkili, talebiniz üzerine hazırladığımız teklifimizi bilgilerinize sunarız…"));
    giris_->setObjectName(QStringLiteral("tk-giris-yazisi"));
    dizi_->addWidget(
        new TklBolum({.simge = kYazi, .baslik = QStringLiteral("Giriş yazısı"), .govde = giris_}, icerik_));

    // 8. Lines: the tool row (a new line, the catalogue, the spreadsheet paste, the currency of
    // all lines), the grid and the pending lines under it.
    auto *kalemler = new QWidget;
    auto *kl = dpxDikeyDuzen(kalemler, 8);
    aracSatiri_ = new QWidget(kalemler);
    auto *ar = dpxYatayDuzen(aracSatiri_, 8);
    // izgara_ is created further down in kur, so the three tool buttons reach it through ben when
    // clicked; capturing the pointer here would store null.
    auto *satirEkle = new DpxDugme({.etiket = QStringLiteral("Satır ekle"),
                                    .simge = kArti,
                                    .eylem =
                                        [ben] {
                                            if (ben && ben->izgara_)
                                                ben->izgara_->yeniSatir();
                                        }},
                                   aracSatiri_);
    satirEkle->setObjectName(QStringLiteral("tk-satir-ekle"));
    ar->addWidget(satirEkle);
    auto *katalog = new DpxDugme({.etiket = QStringLiteral("Katalog / stoktan"),
                                  .simge = Ikon{0xf468},
                                  .eylem =
                                      [ben] {
                                          if (ben && ben->izgara_)
                                              birak(ben->izgara_->katalogAc());
                                      },
                                  .ipucu = QStringLiteral("Insert (ızgara seçiliyken)")},
                                 aracSatiri_);
    katalog->setObjectName(QStringLiteral("tk-katalog-ac"));
    ar->addWidget(katalog);
    auto *excel = new DpxDugme({.etiket = QStringLiteral("Excel'den yapıştır"),
                                .simge = Ikon{0xf1c3},
                                .eylem =
                                    [ben] {
                                        if (ben && ben->izgara_)
                                            birak(ben->izgara_->araclaYapistir());
                                    },
                                .ipucu = QStringLiteral("Ctrl+V (ızgara seçiliyken)")},
                               aracSatiri_);
    excel->setObjectName(QStringLiteral("tk-excel-yapistir"));
    ar->addWidget(excel);
    ar->addStretch(1);
    para_ = new DpxSecici<QString>(
        QString(),
        {{QString(), QStringLiteral("Para birimi (tümü)…")},
         {QStringLiteral("TRY"), QStringLiteral("Tümünü TRY yap")},
         {QStringLiteral("USD"), QStringLiteral("Tümünü USD yap")},
         {QStringLiteral("EUR"), QStringLiteral("Tümünü EUR yap")}},
        [ben](const QString &kod) {
            if (!ben)
                return;
            // Always back on its first entry after a choice.
            ben->para_->setDeger(QString());
            // The first entry has an empty code and starts nothing. Any other code, such as USD,
            // goes to paraDegistir, which asks before changing the lines.
            if (!kod.isEmpty())
                birak(ben->paraDegistir(kod));
        },
        aracSatiri_);
    para_->setObjectName(QStringLiteral("tk-para-tumu"));
    para_->setFixedWidth(190);
    ar->addWidget(para_);
    kl->addWidget(aracSatiri_);
    izgara_ = new TeklifKalemIzgarasi(denetci_, false, kalemler);
    izgara_->setObjectName(QStringLiteral("tk-kalem-izgarasi"));
    izgara_->gorselKaynagiAyarla(ayar_.gorseller);
    kl->addWidget(izgara_);
    // The pending lines ask this pointer whether editing is locked. A grid that has been destroyed
    // counts as locked, so nothing can be edited on its behalf.
    QPointer<TeklifKalemIzgarasi> ig = izgara_;
    kl->addWidget(new TklBekleyenSatirlari(
        denetci_, [ig] { return !ig || ig->_kilitli(); }, kalemler));
    QLabel *ipucu =
        dpxDuzEtiket(QStringLiteral("Hücreye tıklayıp yazın · Tab / Enter ile gezinin · Esc iptal · "
                                    "Ctrl+Del satırı siler · görseli hücreye sürükleyip bırakın. "
                                    "Tutarlar sunucuda hesaplanır."),
                     kalemler);
    ipucu->setWordWrap(true);
    ipucu->setFont(dpxYazi(11));
    ipucu->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    kl->addWidget(ipucu);
    kalemBolumu_ = new TklBolum({.simge = kListe,
                                 .baslik = QStringLiteral("Kalemler"),
                                 .altBaslik = QStringLiteral("%1 satır").arg(detay.kalemler.size()),
                                 .govde = kalemler},
                                icerik_);
    dizi_->addWidget(kalemBolumu_);

    // 9. View.
    gorunum_ = new TklGorunumBolumu(denetci_);
    dizi_->addWidget(tklGorunumKarti(gorunum_, icerik_));

    // 10. Commercial conditions.
    auto *ticari = new QWidget;
    auto *td = dpxDikeyDuzen(ticari, 8);
    // The keys appear in the order listed here, each as a multi-line field offering the presets
    // that alanIcin returns for that same key.
    for (const auto &[anahtar, etiket] : QList<std::pair<QString, QString>>{
             {QStringLiteral("odeme_plani"), QStringLiteral("Ödeme planı")},
             {QStringLiteral("teslim_sekli"), QStringLiteral("Teslim şekli")},
             {QStringLiteral("gecerlilik"), QStringLiteral("Geçerlilik")},
             {QStringLiteral("ticari_kosul"), QStringLiteral("Ticari koşullar")}})
        td->addWidget(girdi(etiket, anahtar, true, detay.secenekler.alanIcin(anahtar), saltOkunur));
    dizi_->addWidget(
        new TklBolum({.simge = kEl, .baslik = QStringLiteral("Ticari koşullar"), .govde = ticari}, icerik_));

    // 11. Bank.
    banka_ = new TklBankaBolumu(denetci_, detay, saltOkunur);
    dizi_->addWidget(tklBankaKarti(banka_, icerik_));

    // 12. Notes.
    notlar_ = zengin(QStringLiteral("notlar"), QStringLiteral("Belgenin sonunda görünecek notlar…"));
    notlar_->setObjectName(QStringLiteral("tk-notlar"));
    QList<DpxSecenek<qint64>> notOgeleri{{0, QStringLiteral("Hazır not ekle…")}};
    for (const TeklifSecenek &n : detay.secenekler.notlar)
        notOgeleri.append({n.id, n.baslik});
    // The picker works as a menu, not as a value: it returns to its prompt entry and the chosen
    // preset goes to notHazirSec, which ignores id 0.
    notSecici_ = new DpxSecici<qint64>(qint64(0), notOgeleri, [ben](const qint64 &id) {
        if (!ben)
            return;
        ben->notSecici_->setDeger(qint64(0));
        ben->notHazirSec(id);
    });
    notSecici_->setObjectName(QStringLiteral("tk-not-hazir"));
    notSecici_->setFixedWidth(200);
    notSecici_->setVisible(!detay.secenekler.notlar.isEmpty() && !saltOkunur);
    dizi_->addWidget(new TklBolum(
        {.simge = kNot, .baslik = QStringLiteral("Notlar"), .son = notSecici_, .govde = notlar_}, icerik_));

    // 13. The internal note: the edit right alone decides, so it stays open on a locked quote.
    icNot_ = new TklAlanGirdisi({.anahtar = QStringLiteral("ic_not"),
                                 .belge = detay.belge,
                                 .saltOkunur = !izinler_.duzenle,
                                 .cokSatirli = true,
                                 .yaz = [d](QString, QString m) -> QCoro::Task<TklKayit> {
                                     // The internal note has its own write, notYaz, instead of
                                     // alanYaz, so the key passed in is not used.
                                     return d ? d->notYaz(std::move(m)) : []() -> QCoro::Task<TklKayit> {
                                         co_return TklKayit::reddedildi;
                                     }();
                                 },
                                 .sunucu =
                                     [d](const QString &) {
                                         return d && d->detay() ? d->detay()->belge.icNot() : QString();
                                     }},
                                icerik_);
    // The field is made without girdi and has to be registered by hand; otherwise yenile would not
    // refresh it and alan("ic_not") would not find it.
    alanlar_.append(icNot_);
    dizi_->addWidget(new TklBolum({.simge = kKilit,
                                   .baslik = QStringLiteral("İç not"),
                                   .altBaslik = QStringLiteral("yalnız ekibiniz görür"),
                                   .govde = icNot_},
                                  icerik_));
    // Takes up the spare height, so the sections stay together at the top when the window is
    // taller than the form.
    dizi_->addStretch(1);
    // Comes last because QScrollArea needs the widget's layout in place beforehand. The scroll
    // area owns icerik_ from here on.
    setWidget(icerik_);
}

// Collects the notices that apply, then rebuilds their widgets only if something in them changed.
// The order in which they are appended is the order shown: last error, lock or missing right,
// contract, approval.
void TklSolIcerik::uyarilariKur(const TeklifDetay &detay, const TeklifIzinleri &izinler, bool saltOkunur) {
    Q_UNUSED(saltOkunur);
    const bool kilitli = denetci_ && denetci_->kilitli();
    const bool sozlesme = detay.belge.belgeTuru() == u"sozlesme";
    const QString sonHata = denetci_ ? denetci_->sonHata() : QString();
    struct Uyari {
        QString metin;
        Ikon simge;
        bool hata = false;
        bool bilgi = false;
        int tur = 0; // 0 plain, 1 error (closable), 2 contract (panel link), 3 approval
    };
    QList<Uyari> liste;
    if (!sonHata.isEmpty())
        liste.append({sonHata, kUcgen, true, false, 1});
    // The lock comes before the missing right, so a user without the edit right sees only the lock
    // notice on a locked document. A contract gets its own wording, because its changes are made
    // in the web panel and not through a new revision.
    if (kilitli)
        liste.append(
            {sozlesme ? QStringLiteral("Bu sözleşme gönderildiği için kilitli; alanlar salt-okunur. "
                                       "Değişiklikler web panelindeki Sözleşme ekranından yapılır.")
                      : QStringLiteral("Bu belge gönderildiği için kilitli; alanlar salt-okunur. Değişiklik "
                                       "için yeni revizyon oluşturun."),
             kKilit});
    else if (!izinler.duzenle)
        liste.append({QStringLiteral("Bu belgeyi düzenleme yetkiniz yok; salt-okunur açıldı."), kKilit});
    if (sozlesme)
        liste.append({QStringLiteral("Sözleşme maddeleri ve taraflar web panelinde düzenlenir."), kBilgi,
                      false, true, 2});
    const std::optional<TklOnayPlani> onay =
        denetci_ ? tklOnayPlani(detay, denetci_->onay(), izinler, kilitli) : std::nullopt;
    if (onay)
        liste.append({onay->metin, kUcgen, false, false, 3});
    QStringList metinler;
    for (const Uyari &u : liste)
        metinler << u.metin;
    // The signature covers the texts, the button kind and the code of its target status, so a
    // changed button triggers a rebuild even under the same text. A single text A with the approve
    // button gives "A1onaylandi"; without an approval plan the end is "-1" with no code.
    const QString imza = metinler.join(u'\x1f') + QString::number(onay ? int(onay->dugme) : -1) +
                         onay.value_or(TklOnayPlani{}).secenek.kod;
    // Notifications that change nothing end here, so the notice widgets are not destroyed and
    // recreated each time, for instance while the user is about to press one of their buttons.
    if (imza == uyariImzasi_)
        return;
    uyariImzasi_ = imza;
    uyariMetinleri_ = metinler;
    dpxDuzeniBosalt(uyariDizisi_);
    QPointer<TklSolIcerik> ben(this);
    QPointer<TeklifEditorDenetcisi> d = denetci_;
    const qint64 id = detay.belge.id();
    for (const Uyari &u : std::as_const(liste)) {
        TklUyari::Ayar a{.mesaj = u.metin, .simge = u.simge, .hata = u.hata, .bilgi = u.bilgi};
        // Only the error notice can be closed. Closing it clears the error in the controller
        // rather than hiding the widget here.
        if (u.tur == 1)
            a.kapat = [d] {
                if (d)
                    d->hatayiKapat();
            };
        // The link captures the id by value, since the document reference is gone by the time the
        // button is pressed.
        if (u.tur == 2)
            a.son = new DpxDugme({.etiket = QStringLiteral("Panelde aç"), .eylem = [id] {
                                      siteyiAc(QStringLiteral("/teklif/sozlesme?id=%1").arg(id));
                                  }});
        // onay holds a value here, because a notice of kind 3 is appended only when the plan
        // exists. A plan without a button shows its text alone.
        if (u.tur == 3 && onay->dugme != TklOnayPlani::Dugme::yok) {
            const bool onayla = onay->dugme == TklOnayPlani::Dugme::onayla;
            // Copied out of the local plan for the callback, which runs after this method has
            // returned. The button passes the option to the durum callback and changes no status
            // itself.
            const TeklifDurumSecenegi secenek = onay->secenek;
            auto *dugme =
                new DpxDugme({.etiket = onayla ? QStringLiteral("Onayla") : QStringLiteral("Onaya gönder"),
                              .simge = onayla ? Ikon{0xf00c} : Ikon{},
                              .birincil = onayla,
                              .eylem = [ben, secenek] {
                                  if (ben && ben->ayar_.durum)
                                      ben->ayar_.durum(secenek);
                              }});
            dugme->setObjectName(QStringLiteral("tk-onay-dugmesi"));
            a.son = dugme;
        }
        auto *w = new TklUyari(a, uyariKutusu_);
        if (u.tur == 3)
            w->setObjectName(QStringLiteral("tk-onay-seridi"));
        uyariDizisi_->addWidget(w);
        uyariDizisi_->addSpacing(10);
    }
}

// Brings the column up to the given document. Called for the first build and for each later
// change; after the first call the same widgets are updated in place.
void TklSolIcerik::yenile(const TeklifDetay &detay, const TeklifIzinleri &izinler, bool saltOkunur) {
    const bool ilk = !icerik_;
    // The members are set before kur, which reads them through girdi (detay_) and for the internal
    // note (izinler_). With the build first, the fields would start from an empty document and
    // default rights.
    detay_ = detay;
    izinler_ = izinler;
    saltOkunur_ = saltOkunur;
    if (ilk)
        kur(detay, saltOkunur);
    uyarilariKur(detay, izinler, saltOkunur);
    const bool bannerVar = !detay.secenekler.bannerlar.isEmpty();
    const bool sablonVar = !detay.secenekler.sablonlar.isEmpty();
    // The card goes away only when there are neither banners nor templates; with one of the two,
    // the other field alone is hidden.
    baslikKarti_->setVisible(bannerVar || sablonVar);
    bannerAlani_->setVisible(bannerVar);
    sablonAlani_->setVisible(sablonVar);
    banner_->setOgeler(tklBannerSecenekleri(detay));
    banner_->setDeger(detay.belge.bannerId());
    banner_->setEnabled(!saltOkunur);
    // The entries go in before the value: an applied template that is no longer offered is present
    // only in the new list, not necessarily in the old one.
    sablonSecici_->setOgeler(tklSablonSecenekleri(detay));
    sablonSecici_->setDeger(detay.sablonId);
    sablonSecici_->setEnabled(!saltOkunur);
    // The internal note follows the edit right alone; the other fields follow saltOkunur. On a
    // locked quote a user with duzenle therefore still writes the note while the rest is
    // read-only.
    for (TklAlanGirdisi *a : std::as_const(alanlar_))
        a->belgeAyarla(detay.belge, a == icNot_ ? !izinler.duzenle : saltOkunur);
    tarih_->degerAyarla(detay.belge.alan("tarih"));
    gecerlilik_->degerAyarla(detay.belge.alan("gecerlilik_bitis"));
    kunye_->altBaslikAyarla(detay.belge.unvan());
    giris_->ayarla(detay.belge.alan("giris_yazisi"), saltOkunur);
    notlar_->ayarla(detay.belge.alan("notlar"), saltOkunur);
    aracSatiri_->setVisible(!saltOkunur);
    // With no lines there is no currency to change, so the picker is disabled; the other tools
    // stay usable to add the first line.
    para_->setEnabled(!detay.kalemler.isEmpty());
    kalemBolumu_->altBaslikAyarla(QStringLiteral("%1 satır").arg(detay.kalemler.size()));
    gorunum_->yenile(detay, izinler, saltOkunur);
    banka_->yenile(detay, saltOkunur);
    notSecici_->setVisible(!detay.secenekler.notlar.isEmpty() && !saltOkunur);
}

// Asks for confirmation, then has the controller set the currency of all lines. The code is taken
// by value because the coroutine keeps its own copy across the suspensions, where a reference
// could dangle.
QCoro::Task<> TklSolIcerik::paraDegistir(QString kod) {
    QPointer<TklSolIcerik> ben(this);
    // Copied into the coroutine's frame, so the question's function outlives this column if the
    // editor closes while the dialog is open.
    const auto onay = ayar_.sorular.onay;
    QCoro::Task<bool> soru = onay(
        this, QStringLiteral("Tüm kalemler ") + kod + QStringLiteral(" olsun mu?"), QStringLiteral("Uygula"),
        {.metin = QStringLiteral("Fiyatlar çevrilmez; yalnız para birimi değişir.")});
    const bool tamam = co_await std::move(soru);
    // The column may have been destroyed during the question, so ben is tested before any member
    // is touched; a refusal or a vanished controller ends it too. After the next wait no member is
    // used.
    if (!ben || !tamam || !ben->denetci_)
        co_return;
    QCoro::Task<bool> is = ben->denetci_->topluPara(kod);
    co_await std::move(is);
}

void TklSolIcerik::sablonSec(qint64 id) {
    // The picker keeps showing the applied template until the server says otherwise.
    sablonSecici_->setDeger(detay_.sablonId);
    // Choosing the template already applied does nothing, as does a column without a sablon
    // callback.
    if (id == detay_.sablonId || !ayar_.sablon)
        return;
    // The classic look is not among the offered templates, so the search below would miss it; an
    // option with id 0 is made up for it.
    if (id == 0) {
        ayar_.sablon(TeklifSecenek{0, QStringLiteral("Klasik görünüm"), {}, false});
        return;
    }
    // An applied template that tklSablonSecenekleri added by itself is not in this list, but it
    // has already returned above as the current one. An id found nowhere is ignored.
    for (const TeklifSecenek &s : detay_.secenekler.sablonlar)
        if (s.id == id) {
            ayar_.sablon(s);
            return;
        }
}

// Saves the notes with the chosen preset at their end. The notes editor is not touched here; it
// receives the new text when yenile next runs with the updated document.
void TklSolIcerik::notHazirSec(qint64 id) {
    if (id == 0 || !denetci_ || !denetci_->detay())
        return;
    for (const TeklifSecenek &n : detay_.secenekler.notlar)
        if (n.id == id) {
            // The preset comes from detay_, but the existing notes are read from the controller's
            // present document, so the addition goes onto the latest text it holds. Notes
            // "<p>A</p>" and an HTML preset "<p>B</p>" are saved as "<p>A</p><p>B</p>".
            birak(denetci_->alanKaydet(QStringLiteral("notlar"),
                                       tklNotaEkle(denetci_->detay()->belge.alan("notlar"), n)));
            return;
        }
}

} // namespace tarvix
