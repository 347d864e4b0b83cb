#include "app/ekranlar/ortak/form_penceresi.h"

#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace tarvix {

FormBekcisi *formPenceresiBekcisi(QWidget *pencere, std::function<bool()> kirli, FormPenceresiAyari ayar) {
    // The window stands over its screen, which keeps the route: only its own ways out are guarded.
    auto *bekci = new FormBekcisi(nullptr, pencere, pencere);
    if (!ayar.soruMetni.isEmpty())
        bekci->metinAyarla(ayar.soruMetni);
    if (ayar.soru)
        bekci->soruAyarla(std::move(ayar.soru));
    bekci->kirliIslevAyarla(std::move(kirli));
    return bekci;
}

QStringList formAlanDegerleri(const QWidget *govde) {
    QStringList degerler;
    if (!govde)
        return degerler;
    for (const QWidget *w : govde->findChildren<QWidget *>()) {
        if (const auto *a = qobject_cast<const QLineEdit *>(w))
            degerler << a->text();
        else if (const auto *m = qobject_cast<const QPlainTextEdit *>(w))
            degerler << m->toPlainText();
        else if (const auto *t = qobject_cast<const QTextEdit *>(w))
            degerler << t->toPlainText();
        else if (const auto *d = qobject_cast<const QAbstractButton *>(w); d && d->isCheckable())
            degerler << (d->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return degerler;
}

QCoro::Task<QVariant> formPenceresiAc(QWidget *baglam, DpxFormPenceresi *pencere, FormPenceresiAyari ayar) {
    const QPointer<DpxFormPenceresi> p(pencere);
    const bool escKapatir = ayar.escKapatir;
    FormBekcisi *bekci = formPenceresiBekcisi(
        pencere, [p] { return p && p->kirli(); }, std::move(ayar));
    pencere->kapatmaBekcisiAyarla(
        [bekci](std::function<void()> kapat) { return bekci->kapatmaIzni(std::move(kapat)); });
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    diyalog.escKapatir = escKapatir;
    diyalog.kapatmaIzni = [p] {
        return !p || p->kapatmaIzni();
    };
    co_return co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
}

} // namespace tarvix
