/*
 * Joins a debounced suggestion field and a hidden label into one widget, with the quote client
 * answering the searches. Text from the field goes through ara(), which hands the candidates back
 * to the kit, or puts the failure's text in the label and passes the exception on. The label's own
 * text is the error state: no separate flag exists, so hataMetni() and hataAyarla() are the way to
 * read and change it.
 */
#include "app/ekranlar/teklif/tkl_cari_arama.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The search, as a plain coroutine function: a failure's text goes under the field, then the
// kit is told (it shows no suggestions).
QCoro::Task<QList<TeklifCariAdayi>> ara(TeklifIstemci *istemci, QPointer<TklCariArama> alan, QString metin) {
    try {
        QList<TeklifCariAdayi> l = co_await istemci->cariAra(std::move(metin));
        // The widget can be destroyed while the search is awaited, so the guarded pointer is
        // tested again after co_await and in the catch branch.
        if (alan && !alan->hataMetni().isEmpty())
            alan->hataAyarla(QString());
        co_return l;
    } catch (...) {
        const std::exception_ptr h = std::current_exception();
        if (alan)
            alan->hataAyarla(TklCariArama::hataYazisi(h));
        std::rethrow_exception(h);
    }
}

} // namespace

QString TklCariArama::hataYazisi(std::exception_ptr hata) {
    const TeklifHata h = TeklifHata::den(hata);
    if (h.kod() == 403)
        return QStringLiteral("Cari arama yetkiniz yok (Müşteriler — görüntüleme).");
    return QStringLiteral("Cari aranamadı: ") + h.message();
}

TklCariArama::TklCariArama(Kapsayici &oturum, Ayar ayar, QWidget *ust) : QWidget(ust) {
    auto *dizi = dpxDikeyDuzen(this, 4);
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum);
    QPointer<TklCariArama> ben(this);
    DpxOtomatik<TeklifCariAdayi>::Ayar a;
    a.metin = ayar.metin;
    a.ipucu = ayar.ipucu;
    // istemci is captured as a plain pointer, so the client has to outlive any running search; the
    // widget itself is captured guarded.
    a.ara = [istemci, ben](QString metin) {
        return ara(istemci, ben, std::move(metin));
    };
    a.satir = [](const TeklifCariAdayi &c) {
        return DpxAcSatiri{c.ad, c.detay};
    };
    a.secildi = std::move(ayar.secildi);
    a.degisti = [ben, degisti = std::move(ayar.degisti)] {
        if (!ben)
            return;
        const QString metin = ben->metin();
        // Text under two characters starts no search whose success could clear an old error, so it
        // is cleared here: "a" clears it, "ab" leaves it until the answer comes. Keep the 2 equal
        // to enAzUzunluk below.
        if (!ben->hataMetni().isEmpty() && metin.trimmed().size() < 2)
            ben->hataAyarla(QString());
        if (degisti)
            degisti(metin);
    };
    a.enAzUzunluk = 2;
    a.bekleme = std::chrono::milliseconds(280);
    a.saltOkunur = ayar.saltOkunur;
    alan_ = new DpxOtomatik<TeklifCariAdayi>(std::move(a), this);
    alan_->setObjectName(QStringLiteral("tk-cari-arama"));
    dizi->addWidget(alan_);
    hata_ = dpxDuzEtiket(QString(), this);
    hata_->setObjectName(QStringLiteral("tk-cari-arama-hata"));
    hata_->setFont(dpxYazi(11.5));
    hata_->setWordWrap(true);
    // Caps the wrapped message at two text lines, so a long server message cannot push the layout
    // further down.
    hata_->setMaximumHeight(hata_->fontMetrics().lineSpacing() * 2 + 2);
    hata_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    hata_->hide();
    dizi->addWidget(hata_);
}

DpxGirdi *TklCariArama::girdi() const {
    return alan_->girdi();
}

QString TklCariArama::metin() const {
    return alan_->girdi()->metin();
}

void TklCariArama::setMetin(const QString &metin) {
    alan_->girdi()->setMetin(metin);
}

QString TklCariArama::hataMetni() const {
    return hata_->text();
}

void TklCariArama::hataAyarla(const QString &metin) {
    hata_->setText(metin);
    // Visibility follows the text, so an empty message takes no room in the layout.
    hata_->setVisible(!metin.isEmpty());
}

} // namespace tarvix
