/*
 * Opens form dialogs whose ways out pass through a leave guard. formPenceresiAc ties the guard to
 * a DpxFormPenceresi, which brings its own dirty test and close rule; formKutusuAc does the same
 * for a plain widget by hanging a FormKutusuKapisi on it, and formKutusuKapatIste finds that gate
 * again from inside the box. Both switch off closing by an outside click, give dpxDiyalogAc a
 * permission callback and end with the value it yields.
 */
#include "app/ekranlar/ortak/form_penceresi.h"

#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>

namespace tarvix {

namespace {

// Kept on a box formKutusuAc opened: its leave guard and whether a save runs.
class FormKutusuKapisi : public QObject {
public:
    FormKutusuKapisi(QWidget *kutu, FormKutusuAyari ayar)
        : QObject(kutu), kutu_(kutu), mesgul_(std::move(ayar.mesgul)), kaydet_(std::move(ayar.kaydet)) {
        setObjectName(QStringLiteral("formKutusuKapisi"));
        // Calling an empty std::function throws, so a box without a dirty test gets one that says
        // it is not dirty.
        std::function<bool()> kirli = ayar.kirli ? std::move(ayar.kirli) : [] {
            return false;
        };
        bekci_ = formPenceresiBekcisi(kutu, std::move(kirli), std::move(ayar.soru));
    }

    // Ctrl+S anywhere in the dialog that holds the box: a click beside a field, or on a control
    // drawn again, leaves the focus on the dialog's layer rather than in the box.
    void tusKur() {
        // Has to run after the dialog took the box: before that there may be no parent, and the
        // shortcut would cover the box alone.
        QWidget *yer = kutu_->parentWidget() ? kutu_->parentWidget() : kutu_.data();
        auto *k = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), yer);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, [this] {
            if (kaydet_ && !mesgulMu())
                kaydet_();
        });
    }

    bool mesgulMu() const { return mesgul_ && mesgul_(); }

    // sonuc: what the box closes with once the user agreed later.
    bool izin(const QVariant &sonuc = {}) {
        if (mesgulMu())
            return false;
        // The answer can come after the box is gone, hence the weak pointer. Busy is tested again
        // because a save may have begun while the question stood.
        const QPointer<FormKutusuKapisi> ben(this);
        return bekci_->kapatmaIzni([ben, sonuc] {
            if (ben && ben->kutu_ && !ben->mesgulMu())
                dpxDiyalogKapat(ben->kutu_, sonuc);
        });
    }

    void kapatIste(const QVariant &sonuc) {
        // On false nothing closes here; if the guard asked, the callback in izin closes later with
        // this same sonuc.
        if (izin(sonuc))
            dpxDiyalogKapat(kutu_, sonuc);
    }

private:
    QPointer<QWidget> kutu_;
    std::function<bool()> mesgul_;
    std::function<void()> kaydet_;
    FormBekcisi *bekci_ = nullptr;
};

FormKutusuKapisi *kapisi(QWidget *w) {
    // Climbs from w itself to the top. Looking only at direct children makes the nearest enclosing
    // box win and keeps a gate deeper in a sibling branch from being taken.
    for (QWidget *p = w; p; p = p->parentWidget())
        if (auto *k = p->findChild<FormKutusuKapisi *>(QStringLiteral("formKutusuKapisi"),
                                                       Qt::FindDirectChildrenOnly))
            return k;
    return nullptr;
}

} // namespace

QCoro::Task<QVariant> formKutusuAc(QWidget *baglam, QWidget *kutu, FormKutusuAyari ayar) {
    // Read first, since ayar is moved away on the next line.
    const bool escKapatir = ayar.soru.escKapatir;
    const QPointer<FormKutusuKapisi> k(new FormKutusuKapisi(kutu, std::move(ayar)));
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    diyalog.escKapatir = escKapatir;
    diyalog.kapatmaIzni = [k] {
        return !k || k->izin();
    };
    // A QCoro task runs at once up to its first suspension, so it is started here and awaited
    // below. Awaiting it right away would put the shortcut in only after the dialog had ended.
    QCoro::Task<QVariant> acik = dpxDiyalogAc(baglam, kutu, std::move(diyalog));
    if (k) // still there: the box is in its dialog now
        k->tusKur();
    co_return co_await std::move(acik);
}

void formKutusuKapatIste(QWidget *w, const QVariant &sonuc) {
    if (FormKutusuKapisi *k = kapisi(w))
        k->kapatIste(sonuc);
    else
        dpxDiyalogKapat(w, sonuc);
}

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
    // The position in the list is all that ties a value to its field, so a field added or removed
    // later also makes two lists differ. Buttons that are not checkable add nothing.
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
    // The window's own close requests go to the guard together with the function that closes it,
    // so a close can be finished after the question.
    pencere->kapatmaBekcisiAyarla(
        [bekci](std::function<void()> kapat) { return bekci->kapatmaIzni(std::move(kapat)); });
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    diyalog.escKapatir = escKapatir;
    diyalog.kapatmaIzni = [p] {
        return !p || p->kapatilabilir();
    };
    co_return co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
}

} // namespace tarvix
