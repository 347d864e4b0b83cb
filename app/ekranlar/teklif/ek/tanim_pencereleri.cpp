/*
 * Builds the two dialog bodies that edit a text template and a bank account, and opens them. A
 * constructor fills the fields from the record, or from an empty object for a new one, takes
 * govde() as the starting state, and then lets olusturmaKur bring back the input of a create left
 * open. kaydet checks the title and sends the same govde() down the create flow or through the
 * caller's kaydet_. The opening coroutines wait for the window and return its closing value as
 * text, or none when it closed without one.
 */
#include "app/ekranlar/teklif/ek/tanim_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/tkl_tanim.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Does not trim: the fields show the stored text as it is, and govde trims when it reads them
// back.
QString m(const Json &j, const char *a) {
    return azS(azAlan(j, a));
}

std::string s8(const QString &s) {
    return s.toStdString();
}

// An empty text both clears and hides the line, so one call serves to show and to reset.
void uyariGoster(QLabel *l, const QString &metin) {
    l->setText(metin);
    l->setVisible(!metin.isEmpty());
}

} // namespace

namespace tanim {

CokSatirli::CokSatirli(const QString &anahtar, const QString &metin, const QString &ipucu, int satir,
                       QWidget *ust)
    : QPlainTextEdit(metin, ust), satir_(satir) {
    setObjectName(anahtar);
    setPlaceholderText(ipucu);
    setStyleSheet(sz::cokSatirSusu());
    // Tab moves on to the next field instead of typing a tab character into the text.
    setTabChangesFocus(true);
    const int satirYuksekligi = fontMetrics().lineSpacing();
    // With satir 4 and a line spacing of 16 the box is at least 4 * 16 + 18 = 82 high and grows to
    // at most 10 * 16 + 18 = 178.
    setMinimumHeight(satirYuksekligi * satir + 18);
    setMaximumHeight(satirYuksekligi * (satir + 6) + 18);
}

// The preferred height is the minimum one, so the box does not ask for the taller default of a
// plain text edit.
QSize CokSatirli::sizeHint() const {
    return {QPlainTextEdit::sizeHint().width(), minimumHeight()};
}

QSize CokSatirli::minimumSizeHint() const {
    return {QPlainTextEdit::minimumSizeHint().width(), fontMetrics().lineSpacing() * satir_ + 18};
}

// Comes back hidden and without a parent; the caller must put it in a layout, which gives it an
// owner.
QLabel *uyariSatiri(const QString &anahtar) {
    QLabel *l = dpxDuzEtiket();
    l->setObjectName(anahtar);
    l->setFont(dpxYazi(12.5));
    l->setWordWrap(true);
    l->setStyleSheet(
        QStringLiteral("color: %1; margin-top: 10px;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    l->hide();
    return l;
}

} // namespace tanim

// ---- a text template

QString TklTanimPenceresi::baslik(const QString &etiket, bool yeni) {
    // For the label "Not" this gives "Yeni Not" or "Not düzenle".
    return yeni ? QStringLiteral("Yeni ") + etiket : etiket + QStringLiteral(" düzenle");
}

TklTanimPenceresi::TklTanimPenceresi(SzSorular &sorular, QString tur, QString etiket, bool seciliVar,
                                     std::optional<Json> kayit, Kaydet kaydet, TanimOlusturma olusturma,
                                     QWidget *ust)
    : TanimOlusturmaGovdesi(sorular, std::move(olusturma), ust), tur_(std::move(tur)), seciliVar_(seciliVar),
      kayit_(std::move(kayit)), kaydet_(std::move(kaydet)) {
    // The label serves the window title, which tklTanimPenceresiAc builds before this constructor
    // runs.
    Q_UNUSED(etiket);
    setObjectName(QStringLiteral("tf-penceresi"));
    const Json k = kayit_ ? *kayit_ : Json::object();
    auto *dizi = dpxDikeyDuzen(this, 12);
    baslik_ = new DpxGirdi({.metin = m(k, "baslik")});
    baslik_->setObjectName(QStringLiteral("tf-baslik"));
    sira_ = new DpxGirdi({.metin = QString::number(azI(azAlan(k, "sira"))), .sayisal = true});
    sira_->setObjectName(QStringLiteral("tf-sira"));
    dizi->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Başlık"), true, baslik_),
                                 new DpxAlan(QStringLiteral("Sıra"), false, sira_), 3, 1));
    // A kind without a default mark gets no checkbox, and govde then leaves the key "secili" out
    // altogether.
    if (seciliVar_) {
        secili_ = new DpxOnayKutusu(tanim::bayrak(k, "secili") == 1, QStringLiteral("Varsayılan"));
        secili_->setObjectName(QStringLiteral("tf-secili"));
        dizi->addWidget(secili_);
    }
    aciklama_ = new tanim::CokSatirli(QStringLiteral("tf-aciklama"), m(k, "aciklama"),
                                      QStringLiteral("Teklif belgesinde görünecek metin..."), 4);
    dizi->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_));
    uyari_ = tanim::uyariSatiri(QStringLiteral("tf-uyari"));
    dizi->addWidget(uyari_);
    // Must follow the making of the fields, which govde reads, and come before the open create is
    // put back. Restoring "Ofis" over an empty title then makes kirli true; taken afterwards, the
    // held input would pass for untouched.
    ilk_ = govde();
    // A new template left open shows what it sent, held under the band until it is settled.
    if (const std::optional<Json> acik = olusturmaKur(dizi)) {
        baslik_->setMetin(m(*acik, "baslik"));
        sira_->setMetin(QString::number(azI(azAlan(*acik, "sira"))));
        aciklama_->setPlainText(m(*acik, "aciklama"));
        if (secili_)
            secili_->setDeger(tanim::bayrak(*acik, "secili") == 1);
    }
}

void TklTanimPenceresi::showEvent(QShowEvent *olay) {
    // The base goes first, as it hands the window to the band.
    TanimOlusturmaGovdesi::showEvent(olay);
    sonraOdakla(baslik_);
}

// The same input must give an equal body, because the flow tells a resend from a new create by
// comparing bodies. A value that changes by itself, such as a time, would make each press look
// like new input.
Json TklTanimPenceresi::govde() const {
    Json g = Json::object();
    g["tur"] = s8(tur_);
    // 0 stands for a record that does not exist yet; an edit sends the record's own id.
    g["id"] = kayit_ ? azI(azAlan(*kayit_, "id")) : 0;
    g["baslik"] = s8(baslik_->metin().trimmed());
    g["aciklama"] = s8(aciklama_->toPlainText().trimmed());
    g["sira"] = tanim::tamsayi(sira_->metin());
    if (seciliVar_)
        g["secili"] = secili_->deger() ? 1 : 0;
    return g;
}

QString TklTanimPenceresi::uyari() const {
    // isVisible is false while the window itself is not on screen, so a text that is set counts as
    // well.
    return uyari_->isVisible() || !uyari_->text().isEmpty() ? uyari_->text() : QString();
}

bool TklTanimPenceresi::kirli() const {
    // Compares what would be sent, not the raw fields: a space typed after the title is trimmed
    // away and changes nothing.
    return govde() != ilk_;
}

QCoro::Task<> TklTanimPenceresi::kaydet() {
    if (mesgul())
        co_return;
    if (baslik_->metin().trimmed().isEmpty()) {
        uyariGoster(uyari_, QStringLiteral("Başlık zorunludur."));
        co_return;
    }
    uyariGoster(uyari_, {});
    // Taken when the window was given a flow; otherwise the caller's kaydet_ does the saving.
    if (olusturuyor()) {
        auto is = olusturmaGonder(govde());
        co_await is;
        co_return;
    }
    auto is = govdeGonder(kaydet_, govde());
    co_await is;
}

// ---- a bank account

TklBankaPenceresi::TklBankaPenceresi(SzSorular &sorular, std::optional<Json> kayit, Kaydet kaydet,
                                     TanimOlusturma olusturma, QWidget *ust)
    : TanimOlusturmaGovdesi(sorular, std::move(olusturma), ust), kayit_(std::move(kayit)),
      kaydet_(std::move(kaydet)) {
    setObjectName(QStringLiteral("bf-penceresi"));
    const Json k = kayit_ ? *kayit_ : Json::object();
    auto *dizi = dpxDikeyDuzen(this, 12);
    baslik_ =
        new DpxGirdi({.metin = m(k, "baslik"), .ipucu = QStringLiteral("Örn: Garanti BBVA — Merkez Şube")});
    baslik_->setObjectName(QStringLiteral("bf-baslik"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Banka Başlığı"), true, baslik_));
    secili_ = new DpxOnayKutusu(tanim::bayrak(k, "secili") == 1, QStringLiteral("Varsayılan"));
    secili_->setObjectName(QStringLiteral("bf-secili"));
    dizi->addWidget(secili_);
    // One index ties key, object name, label and iban_ together, 1 being "euro_iban", "bf-euro"
    // and "EUR IBAN". govde names the keys by hand against the same indexes, so a change of order
    // must be made there too.
    static const char *const kAnahtarlar[] = {"tl_iban", "euro_iban", "dolar_iban"};
    static const char *const kAdlar[] = {"bf-tl", "bf-euro", "bf-dolar"};
    static const char *const kEtiketler[] = {"TL IBAN", "EUR IBAN", "USD IBAN"};
    for (int i = 0; i < 3; ++i) {
        iban_[i] = new DpxGirdi({.metin = m(k, kAnahtarlar[i]),
                                 .ipucu = i == 0 ? QStringLiteral("TR__ ____ ...") : QString(),
                                 .esAralikli = true});
        iban_[i]->setObjectName(QLatin1String(kAdlar[i]));
        dizi->addWidget(new DpxAlan(QLatin1String(kEtiketler[i]), false, iban_[i]));
    }
    uyari_ = tanim::uyariSatiri(QStringLiteral("bf-uyari"));
    dizi->addWidget(uyari_);
    // Taken before the restore below, so a held bank counts as changed against the empty form.
    ilk_ = govde();
    // A new bank left open shows what it sent, held under the band until it is settled.
    if (const std::optional<Json> acik = olusturmaKur(dizi)) {
        // Puts back each input key that govde sends, so saving without a change gives the held
        // body again and goes as its resend.
        baslik_->setMetin(m(*acik, "baslik"));
        for (int i = 0; i < 3; ++i)
            iban_[i]->setMetin(m(*acik, kAnahtarlar[i]));
        secili_->setDeger(tanim::bayrak(*acik, "secili") == 1);
    }
}

void TklBankaPenceresi::showEvent(QShowEvent *olay) {
    TanimOlusturmaGovdesi::showEvent(olay);
    sonraOdakla(baslik_);
}

Json TklBankaPenceresi::govde() const {
    Json g = Json::object();
    g["id"] = kayit_ ? azI(azAlan(*kayit_, "id")) : 0;
    g["baslik"] = s8(baslik_->metin().trimmed());
    // Just the outer spaces go; groups typed inside an IBAN are sent as they stand, and bankaBul
    // compares them that way too.
    g["tl_iban"] = s8(iban_[0]->metin().trimmed());
    g["euro_iban"] = s8(iban_[1]->metin().trimmed());
    g["dolar_iban"] = s8(iban_[2]->metin().trimmed());
    // Unlike in a template, the mark is part of each bank body, so ticking it alone makes the
    // window kirli.
    g["secili"] = secili_->deger() ? 1 : 0;
    return g;
}

QString TklBankaPenceresi::uyari() const {
    return uyari_->text();
}

bool TklBankaPenceresi::kirli() const {
    return govde() != ilk_;
}

QCoro::Task<> TklBankaPenceresi::kaydet() {
    if (mesgul())
        co_return;
    // The title is the one required field; a bank may be saved with all three IBANs empty.
    if (baslik_->metin().trimmed().isEmpty()) {
        uyariGoster(uyari_, QStringLiteral("Banka başlığı zorunludur."));
        co_return;
    }
    uyariGoster(uyari_, {});
    if (olusturuyor()) {
        auto is = olusturmaGonder(govde());
        co_await is;
        co_return;
    }
    auto is = govdeGonder(kaydet_, govde());
    co_await is;
}

// ---- opening them

QCoro::Task<std::optional<QString>>
tklTanimPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular, QString tur, QString etiket, bool seciliVar,
                    std::optional<Json> kayit, TklTanimPenceresi::Kaydet kaydet, TanimOlusturma olusturma) {
    // The opener may be gone by the time this runs; nothing is built then, and the caller sees the
    // same none as for a dismissed window.
    if (!baglam)
        co_return std::nullopt;
    // Built before etiket and kayit are moved into the body, after which their contents can no
    // longer be relied on.
    const QString baslik = TklTanimPenceresi::baslik(etiket, !kayit);
    auto *govde = new TklTanimPenceresi(*sorular, std::move(tur), std::move(etiket), seciliVar,
                                        std::move(kayit), std::move(kaydet), std::move(olusturma));
    // govde is not used after this wait, as the window may have deleted it by then.
    const std::optional<QVariant> sonuc = co_await szPencereAc(baglam, govde, baslik, 620);
    if (!sonuc)
        co_return std::nullopt;
    // A save whose message is empty returns an empty string, which is not none: the caller can
    // still tell it from a dismissed window.
    co_return sonuc->toString();
}

QCoro::Task<std::optional<QString>> tklBankaPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                        std::optional<Json> kayit,
                                                        TklBankaPenceresi::Kaydet kaydet,
                                                        TanimOlusturma olusturma) {
    if (!baglam)
        co_return std::nullopt;
    const QString baslik = kayit ? QStringLiteral("Banka düzenle") : QStringLiteral("Yeni Banka");
    auto *govde = new TklBankaPenceresi(*sorular, std::move(kayit), std::move(kaydet), std::move(olusturma));
    const std::optional<QVariant> sonuc = co_await szPencereAc(baglam, govde, baslik, 560);
    if (!sonuc)
        co_return std::nullopt;
    // A closing value set through deger must convert to text, since QVariant::toString gives an
    // empty string for one that cannot.
    co_return sonuc->toString();
}

} // namespace tarvix
