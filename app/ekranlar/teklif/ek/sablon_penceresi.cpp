/*
 * Builds the form for a new or edited template, checks it and sends it. The constructor fills the
 * fields from the card, from an earlier body still awaiting its outcome, or from defaults, and
 * then records govde() as the starting state that kirli() compares against. kaydet() checks the
 * input and chooses between two routes: the creating flow of the base class, or the save passed in
 * by the opener. tklSablonPenceresiAc() wraps the form in a window and turns its result into the
 * message text.
 */
#include "app/ekranlar/teklif/ek/sablon_penceresi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QString m(const Json &j, const char *a) {
    return azS(azAlan(j, a));
}

} // namespace

QString TklSablonPenceresi::baslik(const std::optional<Json> &kart) {
    return kart ? QStringLiteral("Şablonu Düzenle") : QStringLiteral("Yeni Şablon");
}

// Expects trimmed text, as kaydet() passes it, so a name of spaces only arrives empty and is
// refused. A name of 150 passes and one of 151 fails; the description may be empty.
QString TklSablonPenceresi::denetle(const QString &ad, const QString &aciklama) {
    if (ad.isEmpty())
        return QStringLiteral("Şablon adı gerekli.");
    if (ad.size() > 150)
        return QStringLiteral("Şablon adı en çok 150 karakter olabilir.");
    if (aciklama.size() > 500)
        return QStringLiteral("Açıklama en çok 500 karakter olabilir.");
    return {};
}

TklSablonPenceresi::TklSablonPenceresi(SzSorular &sorular, std::optional<Json> kart, QList<Json> turler,
                                       QList<Json> hazirlar, Kaydet kaydet, TanimOlusturma olusturma,
                                       QWidget *ust)
    : TanimOlusturmaGovdesi(sorular, std::move(olusturma), ust), kart_(std::move(kart)),
      kaydet_(std::move(kaydet)) {
    setObjectName(QStringLiteral("sbl-penceresi"));
    // A new template left open starts from what it sent, held under the band until it is settled.
    const std::optional<Json> acik = kart_ ? std::nullopt : acikGovde();
    // Three sources in order: the edited card, the body sent earlier, an empty object. The fields
    // below read from k without needing to know which one it was.
    const Json k = kart_ ? *kart_ : acik.value_or(Json::object());
    auto *dizi = dpxDikeyDuzen(this, 12);
    ad_ = new DpxGirdi({.metin = m(k, "ad"), .ipucu = QStringLiteral("Örn. Kurumsal Hizmet Teklifi")});
    ad_->setObjectName(QStringLiteral("sbl-ad"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Şablon Adı"), true, ad_));
    aciklama_ = new DpxGirdi(
        {.metin = m(k, "aciklama"), .ipucu = QStringLiteral("Nerede kullanılacağını kısaca yazın")});
    aciklama_->setObjectName(QStringLiteral("sbl-aciklama"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_));

    // An edit or a reopened body keeps its own type. A fresh template takes the first type
    // offered, or "urun_teklifi" when the list is empty.
    tur_ = kart_ || acik ? m(k, "belge_turu")
                         : (turler.isEmpty() ? QStringLiteral("urun_teklifi") : m(turler.first(), "kod"));
    QList<DpxSecenek<QString>> turSecenekleri;
    bool turVar = false;
    for (const Json &t : std::as_const(turler)) {
        turSecenekleri.append({m(t, "kod"), m(t, "etiket")});
        turVar = turVar || m(t, "kod") == tur_;
    }
    // A type missing from turler is added as an extra choice, so a card of such a type keeps it
    // when saved. A card brings its own label; otherwise the code serves as the label.
    if (!turVar)
        turSecenekleri.append({tur_, kart_ ? m(k, "tur_etiket") : tur_});
    QPointer<TklSablonPenceresi> ben = this;
    auto *tur = new DpxSecici<QString>(tur_, turSecenekleri, [ben](const QString &kod) {
        // An empty choice is ignored, so govde() goes on sending the type chosen before.
        if (ben && !kod.isEmpty())
            ben->tur_ = kod;
    });
    tur->setObjectName(QStringLiteral("sbl-tur"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Belge Türü"), false, tur));

    if (!kart_ && !hazirlar.isEmpty()) {
        // Set only for a new template with designs to choose from. In other cases hazir_ stays
        // empty, and govde() leaves kaynak_kod out.
        hazir_ = acik ? m(k, "kaynak_kod") : m(hazirlar.first(), "kod");
        QList<DpxSecenek<QString>> secenekler;
        for (const Json &h : std::as_const(hazirlar))
            secenekler.append({m(h, "kod"), m(h, "ad") + QStringLiteral(" — ") + m(h, "tur_etiket")});
        auto *hazir = new DpxSecici<QString>(hazir_, secenekler, [ben](const QString &kod) {
            if (ben)
                ben->hazir_ = kod;
        });
        hazir->setObjectName(QStringLiteral("sbl-hazir"));
        dizi->addWidget(new DpxAlan(
            QStringLiteral("Başlangıç Düzeni"), false, hazir,
            QStringLiteral(
                "Şablon bu düzenden başlar; sonra Stüdyo'da istediğiniz gibi düzenleyebilirsiniz.")));
    }
    if (kart_ && azI(azAlan(k, "aktif")) != 1) {
        QLabel *not_ = dpxDuzEtiket(QStringLiteral("Bu şablon arşivli; kaydetmek arşivden de çıkarır."));
        not_->setObjectName(QStringLiteral("sbl-arsiv-notu"));
        not_->setWordWrap(true);
        not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber600)));
        dizi->addWidget(not_);
    }
    // Taken only now because govde() reads the input fields, which must exist and be filled. The
    // null value assigned below differs from every object govde() returns, so kirli() is then true
    // without any typing.
    ilk_ = govde();
    // What was sent is input the window did not open with.
    if (olusturmaKur(dizi))
        ilk_ = Json();
}

void TklSablonPenceresi::showEvent(QShowEvent *olay) {
    TanimOlusturmaGovdesi::showEvent(olay);
    sonraOdakla(ad_);
}

// An edit carries id and no kaynak_kod, a new template the reverse. Texts are trimmed here, so a
// space typed at the end of the name does not make the window dirty.
Json TklSablonPenceresi::govde() const {
    Json g = Json::object();
    if (kart_)
        g["id"] = azI(azAlan(*kart_, "id"));
    g["ad"] = ad_->metin().trimmed().toStdString();
    g["aciklama"] = aciklama_->metin().trimmed().toStdString();
    g["belge_turu"] = tur_.toStdString();
    if (!kart_ && !hazir_.isEmpty())
        g["kaynak_kod"] = hazir_.toStdString();
    return g;
}

bool TklSablonPenceresi::kirli() const {
    return govde() != ilk_;
}

QCoro::Task<> TklSablonPenceresi::kaydet() {
    if (mesgul())
        co_return;
    // Trimmed the same way as in govde(), so the lengths checked are those of the text sent.
    const QString neden = denetle(ad_->metin().trimmed(), aciklama_->metin().trimmed());
    if (!neden.isEmpty()) {
        co_await uyar(QStringLiteral("Şablon kaydedilemedi"), neden);
        co_return;
    }
    // The creating flow takes the body itself and kaydet_ is not called; without that flow the
    // body goes through kaydet_.
    if (olusturuyor()) {
        auto is = olusturmaGonder(govde());
        co_await is;
        co_return;
    }
    auto is = govdeGonder(kaydet_, govde(), QStringLiteral("Şablon kaydedilemedi"));
    co_await is;
}

QCoro::Task<std::optional<QString>> tklSablonPenceresiAc(QPointer<QWidget> baglam, SzSorular *sorular,
                                                         std::optional<Json> kart, QList<Json> turler,
                                                         QList<Json> hazirlar,
                                                         TklSablonPenceresi::Kaydet kaydet,
                                                         TanimOlusturma olusturma) {
    if (!baglam)
        co_return std::nullopt;
    // The title must be read before kart is moved into the form on the next line; afterwards an
    // edit could no longer be relied on to get its own title.
    const QString baslik = TklSablonPenceresi::baslik(kart);
    auto *govde = new TklSablonPenceresi(*sorular, std::move(kart), std::move(turler), std::move(hazirlar),
                                         std::move(kaydet), std::move(olusturma));
    const std::optional<QVariant> sonuc = co_await szPencereAc(baglam, govde, baslik, 500);
    // No result means the window closed without a save, which the caller sees as nullopt and not
    // as an empty message.
    if (!sonuc)
        co_return std::nullopt;
    co_return sonuc->toString();
}

} // namespace tarvix
