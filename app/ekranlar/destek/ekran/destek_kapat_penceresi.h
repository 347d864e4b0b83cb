#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace tarvix {

class IkonEtiketi;

// What the user chose before closing a ticket: a rating 1 to 5 (none when no star was chosen) and
// the trimmed comment.
struct DestekKapatSonucu {
    std::optional<int> puan;
    QString yorum;
};

// The body of the close window: the question, the five stars with the word of the shown rating,
// and the comment (at most 500 characters).
class _KapatPenceresi : public QWidget {
    Q_OBJECT
public:
    explicit _KapatPenceresi(bool cozuldu, QWidget *ust = nullptr);

    int secilen() const { return secilen_; }
    int gosterilen() const { return uzerinde_ >= 1 ? uzerinde_ : secilen_; }
    // Clicking star n chooses it, or takes the rating back when n was chosen.
    void yildizTiklandi(int n);
    // The pointer over star n (0: over none).
    void uzerinde(int n);
    DestekKapatSonucu sonuc() const;
    QString puanKelimesi() const;
    QPlainTextEdit *yorumAlani() const { return yorum_; }

private:
    void ciz();

    int secilen_ = 0;
    int uzerinde_ = 0;
    QList<IkonEtiketi *> yildizlar_;
    QLabel *kelime_;
    QPlainTextEdit *yorum_;
};

// Asks before a ticket is closed; none when the user cancelled (Vazgeç, Esc, a click outside).
QCoro::Task<std::optional<DestekKapatSonucu>> destekKapatPenceresi(QWidget *baglam, bool cozuldu);

} // namespace tarvix

Q_DECLARE_METATYPE(tarvix::DestekKapatSonucu)
