/*
 * Builds the three contract editors on one pattern: fill the fields, remember the opening values,
 * then let olusturmaKur bring back a create that was left open. Saving checks the trimmed input,
 * stops at the first failed check with a dialog, and sends a create through olusturmaGonder or a
 * clause without that flow through the caller's function. Clause text is edited as markup but
 * stored as HTML, so the clause windows keep the opening form of both to tell touched text from
 * untouched. The two functions at the end open a clause window and hand back its message.
 */
#include "app/ekranlar/teklif/ek/sz_pencereler.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/sz_metin.h"
#include "app/ekranlar/teklif/ek/sz_yazmalar.h"
#include "app/ekranlar/teklif/ek/tkl_olusturmalar.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// A contract's duration: whole months from 0 to 600, a point grouping thousands.
DpxSayiKurali sureKurali() {
    // YeniSozlesmePenceresi reads the duration with this rule twice, in the check of kaydet and in
    // govde, so what passed the check is what gets sent. Both ends count: 0 and 600 pass, 601 does
    // not.
    return {.ondalik = 0,
            .enAz = 0,
            .enCok = 600,
            .enCokDahil = true,
            .nokta = DpxNokta::binlik,
            .fazlaOndalik = DpxFazlaOndalik::sifirsa,
            .birim = {},
            .sabitOndalik = false};
}

// Reads stored records and the body of an open create alike, as the two use the same key names.
QString metinKey(const Json &m, const char *anahtar) {
    return azS(azAlan(m, anahtar));
}

} // namespace

// ---- the contract clause

MaddePenceresi::MaddePenceresi(SzSorular &sorular, const QString &baslik, const QString &icerikHtml,
                               Kaydet kaydet, TanimOlusturma olusturma, Json kimlik, QWidget *ust)
    : TanimOlusturmaGovdesi(sorular, std::move(olusturma), ust), ilkBaslik_(baslik),
      ilkIsaretleme_(tklHtmldenIsaretleme(icerikHtml)), ilkHtml_(icerikHtml), kaydet_(std::move(kaydet)),
      kimlik_(std::move(kimlik)) {
    setObjectName(QStringLiteral("sz-madde-penceresi"));
    auto *dizi = dpxDikeyDuzen(this, 12);
    baslik_ = new DpxGirdi({.metin = baslik, .ipucu = QStringLiteral("Örn. Gizlilik")});
    baslik_->setObjectName(QStringLiteral("sz-p-baslik"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Madde başlığı"), false, baslik_));
    icerik_ = new ZenginGirdi(ilkIsaretleme_, QStringLiteral("sz-p-icerik"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Madde metni"), true, icerik_));
    // A new clause left open shows what it sent, its text as the HTML it sent, held under the band.
    if (const std::optional<Json> acik = olusturmaKur(dizi)) {
        // The opening pair moves to the sent text together with the field. If the user leaves the
        // text alone, htmlSonucu then finds it equal to ilkIsaretleme_ and returns the very HTML
        // of the first attempt.
        ilkHtml_ = metinKey(*acik, "icerik");
        ilkIsaretleme_ = tklHtmldenIsaretleme(ilkHtml_);
        baslik_->setMetin(metinKey(*acik, "baslik"));
        icerik_->girdi()->setPlainText(ilkIsaretleme_);
    }
}

bool MaddePenceresi::kirli() const {
    // Compares the raw texts, while kaydet trims the title: "Gizlilik" with a space typed after it
    // counts as changed, though the title sent would be the same.
    return baslik_->metin() != ilkBaslik_ || icerik_->metin() != ilkIsaretleme_;
}

// Static, with its arguments by value, so the running save needs nothing from the window, which
// may be gone before the answer comes.
QCoro::Task<QVariant> MaddePenceresi::kaydetIc(Kaydet kaydet, QString baslik, QString html) {
    const QString mesaj = co_await kaydet(std::move(baslik), std::move(html));
    co_return QVariant(mesaj);
}

QCoro::Task<> MaddePenceresi::kaydet() {
    // A second save request while one is running is dropped without a message.
    if (mesgul())
        co_return;
    const QString baslik = baslik_->metin().trimmed();
    if (icerik_->metin().trimmed().isEmpty()) {
        co_await uyar(QStringLiteral("Madde metni boş olamaz"));
        co_return;
    }
    // Counted on the trimmed title, which is the one sent: 255 characters pass, 256 stop here. An
    // empty title passes.
    if (sz::uzun(baslik, 255)) {
        co_await uyar(QStringLiteral("Madde başlığı çok uzun"),
                      QStringLiteral("En çok 255 karakter olabilir."));
        co_return;
    }
    // Takes the text untrimmed, since it must match ilkIsaretleme_ exactly to count as untouched.
    // An untouched clause thus keeps its stored HTML instead of being rewritten from the editor's
    // markup.
    const QString html = sz::htmlSonucu(icerik_->metin(), ilkIsaretleme_, ilkHtml_);
    if (olusturuyor()) {
        // kimlik_ is a null Json when the caller gave none, hence the fallback to an empty object.
        // The title and text are written last and replace keys of the same name in it.
        Json g = kimlik_.is_object() ? kimlik_ : Json::object();
        g["baslik"] = baslik.toStdString();
        g["icerik"] = html.toStdString();
        auto is = olusturmaGonder(std::move(g));
        co_await is;
        co_return;
    }
    // The action holds copies of the function and both texts, so it does not reach into the window
    // while it runs.
    Kaydet k = kaydet_;
    std::function<QCoro::Task<QVariant>()> eylem = [k, baslik, html]() {
        return kaydetIc(k, baslik, html);
    };
    co_await gonder(std::move(eylem));
}

// ---- the library clause

QString KutuphanePenceresi::baslik(const std::optional<Json> &kayit) {
    // Static because the title is needed before the window body exists.
    return kayit ? QStringLiteral("Maddeyi Düzenle") : QStringLiteral("Yeni Madde");
}

KutuphanePenceresi::KutuphanePenceresi(SzSorular &sorular, std::optional<Json> kayit, QStringList kategoriler,
                                       Kaydet kaydet, TanimOlusturma olusturma, QWidget *ust)
    : TanimOlusturmaGovdesi(sorular, std::move(olusturma), ust), kayit_(std::move(kayit)),
      kaydet_(std::move(kaydet)) {
    setObjectName(QStringLiteral("mk-penceresi"));
    // Without a record the fields are filled from an empty object, so one path builds both the new
    // and the edit form.
    const Json k = kayit_ ? *kayit_ : Json::object();
    ilkHtml_ = metinKey(k, "icerik");
    ilkIsaretleme_ = tklHtmldenIsaretleme(ilkHtml_);
    auto *dizi = dpxDikeyDuzen(this, 12);
    baslik_ = new DpxGirdi({.metin = metinKey(k, "baslik")});
    baslik_->setObjectName(QStringLiteral("mk-p-baslik"));
    // Only a new clause starts with "genel"; a stored clause with an empty category keeps it
    // empty.
    kategori_ = new DpxGirdi({.metin = kayit_ ? metinKey(k, "kategori") : QStringLiteral("genel")});
    kategori_->setObjectName(QStringLiteral("mk-p-kategori"));
    dizi->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Başlık"), true, baslik_),
                                 new DpxAlan(QStringLiteral("Kategori"), false, kategori_), 2, 1));
    if (!kategoriler.isEmpty()) {
        auto *cipler = new QWidget;
        auto *sar = new SarmaliDuzen(6, 6, false, cipler);
        QPointer<DpxGirdi> kat = kategori_;
        for (const QString &c : std::as_const(kategoriler)) {
            // A choice replaces whatever was typed in the category field. The lambda keeps its own
            // copy of the name and a guarded pointer to the field, so it stays valid after the
            // loop and does nothing once the field is gone.
            const auto sec = [kat, c] {
                if (kat)
                    kat->setMetin(c);
            };
            sar->addWidget(sz::cip(c, false, sec, QMargins(8, 3, 8, 3), QStringLiteral("mk-kat-") + c));
        }
        dizi->addWidget(cipler);
    }
    icerik_ = new ZenginGirdi(ilkIsaretleme_, QStringLiteral("mk-p-icerik"));
    dizi->addWidget(
        new DpxAlan(QStringLiteral("Metin"), true, icerik_,
                    QStringLiteral("Dinamik alan kullanabilirsiniz: {{firma.unvan}}, {{cari.unvan}}, "
                                   "{{belge.no}}")));
    risk_ = new DpxGirdi({.metin = metinKey(k, "risk_notu"),
                          .ipucu = QStringLiteral("Örn. Bu madde için avukat kontrolü gerekir")});
    risk_->setObjectName(QStringLiteral("mk-p-risk"));
    dizi->addWidget(new DpxAlan(QStringLiteral("İç uyarı notu (PDF'e basılmaz)"), false, risk_));
    // Only the boolean true marks a clause mandatory.
    zorunlu_ = new DpxOnayKutusu(azAlan(k, "zorunlu") == Json(true),
                                 QStringLiteral("Zorunlu madde olarak işaretle"));
    zorunlu_->setObjectName(QStringLiteral("mk-p-zorunlu"));
    dizi->addWidget(zorunlu_);
    // The baseline for kirli. It has to be taken after the last field is built, because govde
    // reads them all, and before olusturmaKur, so that a restored clause is compared with the
    // blank form and not with itself.
    ilk_ = govde();
    // A new clause left open shows what it sent, held under the band until it is settled.
    if (const std::optional<Json> acik = olusturmaKur(dizi)) {
        // With the opening pair replaced, govde gives back the HTML that was sent for as long as
        // the restored text is not edited.
        ilkHtml_ = metinKey(*acik, "icerik");
        ilkIsaretleme_ = tklHtmldenIsaretleme(ilkHtml_);
        baslik_->setMetin(metinKey(*acik, "baslik"));
        kategori_->setMetin(metinKey(*acik, "kategori"));
        icerik_->girdi()->setPlainText(ilkIsaretleme_);
        risk_->setMetin(metinKey(*acik, "risk_notu"));
        zorunlu_->setDeger(azAlan(*acik, "zorunlu") == Json(true));
    }
}

// Serves as the baseline, the dirty check and the body to send, so a field added here takes part
// in all three. The strings go in as UTF-8, which toStdString yields and the Json type expects.
Json KutuphanePenceresi::govde() const {
    Json g = Json::object();
    // The id is present only for a stored clause; a new one goes out without the key.
    if (kayit_)
        g["id"] = azI(azAlan(*kayit_, "id"));
    g["baslik"] = baslik_->metin().trimmed().toStdString();
    g["kategori"] = kategori_->metin().trimmed().toStdString();
    g["icerik"] = sz::htmlSonucu(icerik_->metin(), ilkIsaretleme_, ilkHtml_).toStdString();
    g["risk_notu"] = risk_->metin().trimmed().toStdString();
    g["zorunlu"] = zorunlu_->deger();
    return g;
}

bool KutuphanePenceresi::kirli() const {
    // govde trims, so a space typed after the title does not count as a change here. The markup is
    // compared separately, so an edit of the text counts even where the resulting HTML is equal.
    return govde() != ilk_ || icerik_->metin() != ilkIsaretleme_;
}

QCoro::Task<> KutuphanePenceresi::kaydet() {
    if (mesgul())
        co_return;
    const QString baslik = baslik_->metin().trimmed();
    // Unlike in the contract-clause window, the title is required here too.
    if (baslik.isEmpty() || icerik_->metin().trimmed().isEmpty()) {
        co_await uyar(QStringLiteral("Başlık ve metin zorunludur"));
        co_return;
    }
    // The lengths are taken from the trimmed values, as govde sends them. A category of 80
    // characters passes and one of 81 stops; one dialog names the three limits, whichever was
    // passed.
    if (sz::uzun(baslik, 255) || sz::uzun(kategori_->metin().trimmed(), 80) ||
        sz::uzun(risk_->metin().trimmed(), 300)) {
        co_await uyar(QStringLiteral("Alan çok uzun"),
                      QStringLiteral("Başlık 255, kategori 80, uyarı notu 300 karakteri geçemez."));
        co_return;
    }
    if (olusturuyor()) {
        auto is = olusturmaGonder(govde());
        co_await is;
        co_return;
    }
    // Reached when the window has no create flow. The body is built anew from the fields, and the
    // window closes with the text that kaydet_ returns.
    auto is = govdeGonder(kaydet_, govde());
    co_await is;
}

// ---- a new contract

YeniSozlesmePenceresi::YeniSozlesmePenceresi(Kapsayici &oturum, QList<Json> cariler, const QString &bugun,
                                             QWidget *ust)
    : TanimOlusturmaGovdesi(szSorular(oturum), sozlesmeOlusturmasi(oturum), ust),
      ilkBaslangic_(sz::ekranTarihi(bugun)) {
    setObjectName(QStringLiteral("sz-yeni-penceresi"));
    auto *dizi = dpxDikeyDuzen(this, 12);
    baslik_ = new DpxGirdi({.metin = QStringLiteral("Hizmet Sözleşmesi")});
    baslik_->setObjectName(QStringLiteral("sz-y-baslik"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Başlık"), true, baslik_));
    // The id 0 stands for no customer: it is the opening choice, and govde leaves the key out for
    // it.
    QList<DpxSecenek<qint64>> secenekler{{0, QStringLiteral("— seçilmedi —")}};
    for (const Json &c : std::as_const(cariler))
        secenekler.append({azI(azAlan(c, "id")), metinKey(c, "ad")});
    QPointer<YeniSozlesmePenceresi> ben = this;
    // The selection is mirrored into cariId_, which govde and kirli read instead of asking the
    // selector.
    cari_ = new DpxSecici<qint64>(qint64(0), secenekler, [ben](const qint64 &id) {
        if (ben)
            ben->cariId_ = id;
    });
    cari_->setObjectName(QStringLiteral("sz-y-cari"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Müşteri (Cari)"), false, cari_));
    konu_ = new DpxGirdi({.ipucu = QStringLiteral("Sözleşmenin konusu")});
    konu_->setObjectName(QStringLiteral("sz-y-konu"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Konu"), false, konu_));
    baslangic_ = new sz::TarihGirdi(ilkBaslangic_, false, QStringLiteral("sz-y-baslangic"));
    sure_ = new DpxGirdi({.metin = QStringLiteral("12"), .sayisal = true});
    sure_->setObjectName(QStringLiteral("sz-y-sure"));
    dizi->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Başlangıç"), false, baslangic_),
                                 new DpxAlan(QStringLiteral("Süre (ay)"), false, sure_)));
    dizi->addWidget(sz::uyari(QStringLiteral("Hazır maddeler hukuki tavsiye değildir; yürürlükteki mevzuata "
                                             "uygunluğu için avukatınıza danışın."),
                              false));
    // A new contract left open shows what it sent, held under the band until it is settled.
    if (const std::optional<Json> acik = olusturmaKur(dizi)) {
        // Makes the window count as changed even when the restored values equal the defaults, so
        // closing it is not taken for leaving an untouched form.
        acikti_ = true;
        baslik_->setMetin(metinKey(*acik, "baslik"));
        // Set directly and not left to the selector's callback, so that govde has the id whether
        // or not setDeger reports a change.
        cariId_ = azI(azAlan(*acik, "cari_id"));
        cari_->setDeger(cariId_);
        konu_->setMetin(metinKey(*acik, "konu"));
        // The body carries the date in the server's form, so it is turned back for display; a date
        // sent blank comes back as a blank field.
        baslangic_->metinAyarla(sz::ekranTarihi(metinKey(*acik, "baslangic_tarih")));
        sure_->setMetin(metinKey(*acik, "sure_ay"));
    }
}

bool YeniSozlesmePenceresi::kirli() const {
    // The title and "12" repeat the constructor's opening values. If one place changes without the
    // other, an untouched window counts as changed.
    return acikti_ || baslik_->metin() != u"Hizmet Sözleşmesi" || cariId_ != 0 || !konu_->metin().isEmpty() ||
           baslangic_->metin() != ilkBaslangic_ || sure_->metin() != u"12";
}

Json YeniSozlesmePenceresi::govde() const {
    Json g{{"baslik", baslik_->metin().trimmed().toStdString()}};
    // Without a customer the key is missing altogether, while a blank subject, date or duration is
    // sent as an empty string.
    if (cariId_ > 0)
        g["cari_id"] = cariId_;
    g["konu"] = konu_->metin().trimmed().toStdString();
    // The fallback covers a call made before the checks: an unreadable date then becomes an empty
    // string. After kaydet's check isoTarih has a value, which for a blank field is itself the
    // empty text.
    g["baslangic_tarih"] = sz::isoTarih(baslangic_->metin()).value_or(QString()).toStdString();
    const std::optional<double> sure = dpxSayiOku(sure_->metin(), sureKurali());
    // The duration goes out as text, not as a JSON number: "12" in the field gives "12" in the
    // body, and a field that holds no number gives the empty string.
    g["sure_ay"] = sure ? QString::number(qint64(*sure)).toStdString() : std::string();
    return g;
}

QCoro::Task<> YeniSozlesmePenceresi::kaydet() {
    if (mesgul())
        co_return;
    if (baslik_->metin().trimmed().isEmpty()) {
        co_await uyar(QStringLiteral("Başlık zorunludur"));
        co_return;
    }
    // A blank date passes, because isoTarih answers it with an empty text and not with none; only
    // text that is no real day stops here.
    if (!sz::isoTarih(baslangic_->metin())) {
        co_await uyar(QStringLiteral("Başlangıç tarihi geçersiz"),
                      QStringLiteral("GG.AA.YYYY biçiminde yazın."));
        co_return;
    }
    // The blank test comes first so that the duration may be left out; otherwise the text must be
    // a number the rule accepts.
    if (!sure_->metin().trimmed().isEmpty() && !dpxSayiOku(sure_->metin(), sureKurali())) {
        co_await uyar(QStringLiteral("Süre geçersiz"), QStringLiteral("0 ile 600 ay arasında olmalı."));
        co_return;
    }
    // There is no second way to save here, as in the clause windows: this window sends creates
    // only.
    auto is = olusturmaGonder(govde());
    co_await is;
}

QCoro::Task<std::optional<QString>> maddePenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                     QString pencereBasligi, QString baslik,
                                                     QString icerikHtml, MaddePenceresi::Kaydet kaydet,
                                                     TanimOlusturma olusturma, Json kimlik) {
    // The guarded pointer may already be empty when the call starts; the answer is then the same
    // as for a window closed without saving.
    if (!baglam)
        co_return std::nullopt;
    // The body keeps a reference to *sorular, so the pointer must not be null and its object has
    // to outlive the window.
    auto *govde = new MaddePenceresi(*sorular, baslik, icerikHtml, std::move(kaydet), std::move(olusturma),
                                     std::move(kimlik));
    const std::optional<QVariant> sonuc = co_await szPencereAc(baglam, govde, std::move(pencereBasligi), 680);
    // None means closed without saving. A save whose message is empty still returns a value, so
    // callers should test the optional and not the text.
    if (!sonuc)
        co_return std::nullopt;
    co_return sonuc->toString();
}

QCoro::Task<std::optional<QString>> kutuphanePenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                         std::optional<Json> kayit, QStringList kategoriler,
                                                         KutuphanePenceresi::Kaydet kaydet,
                                                         TanimOlusturma olusturma) {
    if (!baglam)
        co_return std::nullopt;
    // Taken before kayit is moved into the body; afterwards it could no longer be relied on to
    // tell an edit from a new clause.
    const QString baslik = KutuphanePenceresi::baslik(kayit);
    auto *govde = new KutuphanePenceresi(*sorular, std::move(kayit), std::move(kategoriler),
                                         std::move(kaydet), std::move(olusturma));
    const std::optional<QVariant> sonuc = co_await szPencereAc(baglam, govde, baslik, 760);
    if (!sonuc)
        co_return std::nullopt;
    co_return sonuc->toString();
}

} // namespace tarvix
