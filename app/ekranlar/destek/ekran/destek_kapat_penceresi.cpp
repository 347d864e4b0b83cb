/*
 * Asks the user to confirm closing a ticket and collects an optional star rating and comment.
 * destekKapatPenceresi puts a _KapatPenceresi body into a form window and waits for it; saving
 * packs the body's sonuc() into the window's result. Each star reports pointer and click through
 * its own YildizIzleyici, which changes uzerinde_ or secilen_, and ciz() then repaints the row
 * from gosterilen(), so a hovered rating is previewed without being chosen.
 */
#include "app/ekranlar/destek/ekran/destek_kapat_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/ikon_etiketi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Compared with QString::size(), which counts UTF-16 units: an emoji stored as a surrogate pair
// uses two of the 500.
constexpr int kYorumSiniri = 500;

// Tells the window where the pointer is and which star was pressed.
class YildizIzleyici : public QObject {
public:
    // The window is the parent, so the filter is deleted with it and needs no cleanup of its own.
    YildizIzleyici(_KapatPenceresi *pencere, int n) : QObject(pencere), pencere_(pencere), n_(n) {}
    bool eventFilter(QObject *, QEvent *olay) override {
        switch (olay->type()) {
        case QEvent::Enter:
            pencere_->uzerinde(n_);
            break;
        case QEvent::Leave:
            // Zero ends the preview: with 4 chosen and the pointer leaving star 2, the shown
            // rating goes from 2 back to 4.
            pencere_->uzerinde(0);
            break;
        case QEvent::MouseButtonRelease:
            // Returning true consumes the release, so the icon does not see it; Enter and Leave
            // are only observed and still reach the icon.
            pencere_->yildizTiklandi(n_);
            return true;
        default:
            break;
        }
        return false;
    }

private:
    _KapatPenceresi *pencere_;
    int n_;
};

QLabel *metin(const QString &t, int boyut, bool kalin, QRgb renk) {
    auto *l = new QLabel(t);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(
        QStringLiteral("font-size: %1px; color: %2; %3")
            .arg(boyut)
            .arg(Tema::stilRengi(renk), kalin ? QStringLiteral("font-weight: 700;") : QString()));
    return l;
}

} // namespace

_KapatPenceresi::_KapatPenceresi(bool cozuldu, QWidget *ust) : QWidget(ust) {
    auto *d = dpxDikeyDuzen(this, 10);
    d->addWidget(metin(cozuldu
                           ? QStringLiteral("Onaylarsanız talep kapanır. Aynı konu tekrar ederse daha sonra "
                                            "yeniden açabilirsiniz.")
                           : QStringLiteral("Talep kapatılır; gerekirse daha sonra yeniden açabilirsiniz."),
                       13, false, Tema::Palet::gri600));
    d->addWidget(
        metin(QStringLiteral("Aldığınız desteği puanlayın (isteğe bağlı)"), 13, true, Tema::Palet::gri900));
    auto *satir = new QHBoxLayout;
    satir->setSpacing(4);
    for (int n = 1; n <= 5; ++n) {
        auto *y = new IkonEtiketi(Ikon{0xf005, IkonStili::Cizgi}, 24, QColor::fromRgb(Tema::Palet::amber500));
        y->setAccessibleName(QString::number(n) + QStringLiteral(" yıldız"));
        y->setCursor(Qt::PointingHandCursor);
        y->setAttribute(Qt::WA_Hover);
        y->installEventFilter(new YildizIzleyici(this, n));
        yildizlar_.append(y);
        satir->addWidget(y);
    }
    // Empty until the ciz() that ends the constructor; that call has to follow the creation of the
    // stars and of this label, since it writes to both.
    kelime_ = metin(QString(), 13, true, Tema::Palet::gri700);
    satir->addSpacing(8);
    satir->addWidget(kelime_);
    satir->addStretch();
    d->addLayout(satir);
    yorum_ = new QPlainTextEdit;
    yorum_->setObjectName(QStringLiteral("destekKapatYorum"));
    yorum_->setPlaceholderText(QStringLiteral("Eklemek istediğiniz bir şey var mı? (isteğe bağlı)"));
    yorum_->setFixedHeight(72);
    yorum_->setTabChangesFocus(true);
    connect(yorum_, &QPlainTextEdit::textChanged, this, [this] {
        // Input beyond the limit is refused, not cut later.
        const QString t = yorum_->toPlainText();
        if (t.size() > kYorumSiniri) {
            // A paste that brings the text to 503 is cut to the first 500. The blocker keeps
            // setPlainText from entering this handler again, and the cursor is moved because
            // setPlainText leaves it at the start.
            const QSignalBlocker b(yorum_);
            yorum_->setPlainText(t.left(kYorumSiniri));
            yorum_->moveCursor(QTextCursor::End);
        }
    });
    d->addWidget(yorum_);
    ciz();
}

void _KapatPenceresi::yildizTiklandi(int n) {
    // With 3 chosen, a click on 3 gives 0 and a click on 5 gives 5.
    secilen_ = secilen_ == n ? 0 : n;
    ciz();
}

void _KapatPenceresi::uzerinde(int n) {
    uzerinde_ = n;
    ciz();
}

DestekKapatSonucu _KapatPenceresi::sonuc() const {
    // Zero is the inner mark for "no star" and leaves here as an empty optional, so a caller never
    // gets a rating of 0.
    return {secilen_ >= 1 ? std::optional<int>(secilen_) : std::nullopt, yorum_->toPlainText().trimmed()};
}

QString _KapatPenceresi::puanKelimesi() const {
    static const QStringList kKelimeler{QString(),
                                        QStringLiteral("Çok kötü"),
                                        QStringLiteral("Kötü"),
                                        QStringLiteral("Orta"),
                                        QStringLiteral("İyi"),
                                        QStringLiteral("Mükemmel")};
    // The shown rating is the index: 0 gives the empty first entry, 5 gives the last word.
    return kKelimeler.value(gosterilen());
}

void _KapatPenceresi::ciz() {
    // Star i stands for rating i + 1: with g = 3, indices 0 to 2 are filled and 3 and 4 are
    // outlines.
    const int g = gosterilen();
    for (int i = 0; i < yildizlar_.size(); ++i)
        yildizlar_[i]->simgeAyarla(Ikon{0xf005, i < g ? IkonStili::Dolu : IkonStili::Cizgi});
    kelime_->setText(puanKelimesi());
}

QCoro::Task<std::optional<DestekKapatSonucu>> destekKapatPenceresi(QWidget *baglam, bool cozuldu) {
    auto *govde = new _KapatPenceresi(cozuldu);
    // Ctrl+Enter closes the ticket as well: its users wrote the comment and sent it that way.
    auto *pencere = new DpxFormPenceresi(
        {.baslik = cozuldu ? QStringLiteral("Sorununuz çözüldü mü?") : QStringLiteral("Talebi kapat"),
         .govde = govde,
         .enFazlaGenislik = 440,
         .birincilEtiket = cozuldu ? QStringLiteral("Çözüldü, talebi kapat") : QStringLiteral("Talebi kapat"),
         .ctrlEnterKaydeder = true});
    // The body is the context object, so the handler is dropped if the body is destroyed first.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde,
                     [pencere, govde] { pencere->bitir(QVariant::fromValue(govde->sonuc())); });
    // A rating or a comment is the user's: Esc, × and "Vazgeç" ask before it goes.
    pencere->kirliIslevAyarla([g = QPointer(govde)] {
        // The guarded pointer makes a body that is already gone count as unchanged.
        return g && (g->secilen() > 0 || !g->yorumAlani()->toPlainText().trimmed().isEmpty());
    });
    QCoro::Task<QVariant> ac = formPenceresiAc(baglam, pencere);
    const QVariant sonuc = co_await std::move(ac);
    // A confirmed window without star or comment still converts to a result; this is what tells it
    // apart from a cancelled one.
    if (!sonuc.canConvert<DestekKapatSonucu>())
        co_return std::nullopt;
    co_return sonuc.value<DestekKapatSonucu>();
}

} // namespace tarvix
