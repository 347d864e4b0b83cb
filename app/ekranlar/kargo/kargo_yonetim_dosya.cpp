/*
 * Lets the user pick a file, reads it under a size limit, posts it as a multipart form and keeps
 * the reply as a preview; small widget builders show the results. kgDosyaOnizle runs the steps in
 * order: picker, kgDosyaOku, kgDosyaGovdesi, request. The outcome lands in the caller's
 * KgDosyaOnizlemesi, whose mesgul marks a running request. The builders return widgets without a
 * parent, so the caller has to place them.
 */
#include "app/ekranlar/kargo/kargo_yonetim_dosya.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_yazi.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// A pill: the text in its tone, bold, on the tone at 12 %.
class KgRozet : public QLabel {
public:
    KgRozet(const QString &metin, QRgb renk) : renk_(renk) {
        // Markup in the text is shown literally instead of being rendered.
        setTextFormat(Qt::PlainText);
        setText(metin);
        setFont(dpxYazi(11.5, QFont::Bold));
        setContentsMargins(10, 3, 10, 3);
        setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    }

protected:
    void paintEvent(QPaintEvent *olay) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(renk_, 0x1F)));
        p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        // QLabel opens its own painter on this widget, so this one must end first; the text then
        // lands on top of the pill.
        p.end();
        QLabel::paintEvent(olay);
    }

private:
    QRgb renk_;
};

QLabel *satirEtiketi(const QString &metin, QRgb renk, QFont::Weight agirlik = QFont::Normal) {
    auto *l = dpxPikselEtiketi(metin, 12, agirlik, renk, nullptr);
    l->setWordWrap(true);
    return l;
}

} // namespace

// Returns a mutable reference to one shared picker, so assigning to it replaces the dialog for
// later calls too.
KgDosyaSecici &kgDosyaSecici() {
    static KgDosyaSecici secici = [](QWidget *baglam) {
        const QString yol =
            QFileDialog::getOpenFileName(baglam, QStringLiteral("Dosya seçin"), dpxDosyaKlasoru(),
                                         QStringLiteral("CSV / Excel (*.csv *.txt *.xlsx)"));
        if (!yol.isEmpty())
            dpxDosyaKlasorunuHatirla(yol);
        return yol;
    };
    return secici;
}

std::variant<KgDosya, QString> kgDosyaOku(const QString &yol, qint64 sinirBayt) {
    const QFileInfo bilgi(yol);
    // Refused before a byte is read: a mistaken pick of a huge file never reaches memory.
    if (bilgi.size() > sinirBayt)
        return QStringLiteral("Dosya en fazla %1 MB olabilir.").arg(sinirBayt / (1024 * 1024));
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Dosya okunamadı: ") + f.errorString();
    // Asking for one byte past the limit catches a file that grew after the size check: with 10
    // MB, 10485760 bytes pass and 10485761 are refused.
    QByteArray bayt = f.read(sinirBayt + 1);
    if (bayt.size() > sinirBayt)
        return QStringLiteral("Dosya en fazla %1 MB olabilir.").arg(sinirBayt / (1024 * 1024));
    return KgDosya{bilgi.fileName(), std::move(bayt)};
}

HttpGovde kgDosyaGovdesi(const KgDosya &dosya) {
    return HttpCokParca{{HttpParca::dosya(QStringLiteral("dosya"), dosya.ad, dosya.bayt)}};
}

// True only once a preview is stored. degisti runs on a refusal, at the start and on a failure,
// but not on success, so the caller announces that itself. durum is used across the wait and must
// live as long as sahip.
QCoro::Task<bool> kgDosyaOnizle(QObject *sahip, KgDosyaOnizlemesi &durum, AzIstemci &istemci, QWidget *baglam,
                                qint64 sinirBayt, QString yol, std::function<void()> degisti) {
    if (durum.mesgul)
        co_return false;
    QPointer<QObject> ben(sahip);
    const QString dosyaYolu = kgDosyaSecici()(baglam);
    if (!ben || dosyaYolu.isEmpty())
        co_return false;
    // Cleared only after a file was chosen, so a cancelled dialog keeps the previous preview and
    // error.
    durum.onizleme.reset();
    durum.hata.clear();
    auto okunan = kgDosyaOku(dosyaYolu, sinirBayt);
    if (const QString *red = std::get_if<QString>(&okunan)) {
        durum.dosyaAdi.clear();
        durum.hata = *red;
        degisti();
        co_return false;
    }
    const KgDosya dosya = std::get<KgDosya>(std::move(okunan));
    durum.dosyaAdi = dosya.ad;
    durum.mesgul = true;
    degisti();
    // The exception is kept rather than handled in the catch, so success and failure both pass the
    // owner check before durum is touched.
    std::exception_ptr hata;
    Json zarf;
    try {
        HttpGovde govde = kgDosyaGovdesi(dosya);
        std::optional<std::chrono::milliseconds> sure = std::chrono::milliseconds(120000);
        zarf = co_await istemci.postZarf(std::move(yol), std::move(govde), sure);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return false;
    durum.mesgul = false;
    if (hata) {
        durum.hata = kyHataMetni(hata);
        degisti();
        co_return false;
    }
    durum.onizleme = azM(azAlan(zarf, "data"));
    co_return true;
}

QWidget *kgRozet(const QString &metin, QRgb renk) {
    return new KgRozet(metin, renk);
}

QWidget *kgHataListesi(const QString &baslik, const QStringList &satirlar, qint64 toplam) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("kg-hata-listesi"));
    w->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background and radius off the labels inside.
    w->setStyleSheet(QStringLiteral("#kg-hata-listesi { background: %1; border-radius: 10px; }")
                         .arg(Tema::stilRengi(Tema::Palet::kirmizi50)));
    auto *d = dpxDikeyDuzen(w, 4, {12, 10, 12, 10});
    d->addWidget(satirEtiketi(baslik, Tema::hata, QFont::Bold));
    for (const QString &s : satirlar)
        d->addWidget(satirEtiketi(s, Tema::Palet::gri700));
    // toplam may exceed the rows given: 20 rows of 57 add "… ve 37 satır daha", while equal counts
    // add nothing.
    if (toplam > satirlar.size()) {
        auto *daha = satirEtiketi(QStringLiteral("… ve %1 satır daha").arg(toplam - satirlar.size()),
                                  Tema::Palet::gri500);
        daha->setObjectName(QStringLiteral("kg-daha"));
        d->addWidget(daha);
    }
    return w;
}

QWidget *kgKaydirmali(const QStringList &satirlar) {
    auto *ic = new QWidget;
    auto *d = dpxDikeyDuzen(ic, 3);
    for (const QString &s : satirlar) {
        auto *l = satirEtiketi(s, Tema::Palet::gri700);
        l->setWordWrap(false);
        d->addWidget(l);
    }
    d->addStretch(1);
    auto *k = dpxDikeyKaydirma();
    k->setObjectName(QStringLiteral("kg-kaydirmali"));
    k->setWidget(ic);
    // Short lists shrink to fit, long ones scroll: a content height of 100 gives 104, 300 gives
    // 240.
    k->setFixedHeight(std::min(240, ic->sizeHint().height() + 4));
    return k;
}

} // namespace tarvix
