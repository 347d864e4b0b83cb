#pragma once

#include "app/ekranlar/kasa/ks_okuyucu_suzgeci.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvix {

// The till's PIN lock: a dark cover over the whole till that takes only the cashier's 6-digit
// PIN, which the server checks. Keys typed while locked reach no shortcut of the screens beneath;
// a scanned barcode is not taken for a PIN. The PIN lives only in the field until it is sent.
class KasaKilitKatmani : public QWidget {
    Q_OBJECT
public:
    using KilitAc = std::function<QCoro::Task<>(QString pin)>;

    static constexpr int kPinUzunlugu = 6;
    static inline const QString kTaramaMetni =
        QStringLiteral("Kasa kilitli — önce PIN girin (okutulan barkod PIN sayılmadı).");

    // kilitAc: the server's check (KasaIstemci::kilitAc), failing with KsHata; acildi: the PIN was
    // accepted; oturumuKapat: the owner's sign-out. saat: the scanner filter's clock (tests).
    KasaKilitKatmani(QString ad, KilitAc kilitAc, std::function<void()> acildi,
                     std::function<void()> oturumuKapat, QWidget *ust = nullptr, KsAnSaati saat = {});

    QLineEdit *pinAlani() const { return pin_; }
    QString hata() const;
    bool mesgul() const { return mesgul_; }
    // The keypad's key of that text ("0"–"9", "⌫", "✓").
    QPushButton *tus(const QString &metin) const;
    // Gives the PIN field the keyboard focus.
    void odakla();
    // Unlocks with the field's PIN.
    void kilidiAc();

protected:
    void showEvent(QShowEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void keyReleaseEvent(QKeyEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void pinTemizle();
    void hataAyarla(const QString &metin);
    void mesgulAyarla(bool mesgul);
    void duzenlendi(const QString &metin);
    void tusaBasildi(const QString &tus);
    QCoro::Task<> gonder(QString pin);

    KilitAc kilitAc_;
    std::function<void()> acildi_;
    std::function<void()> oturumuKapat_;
    KsOkuyucuSuzgeci suzgec_;
    QLineEdit *pin_ = nullptr;
    QLabel *hata_ = nullptr;
    QString hataMetni_;
    QList<QPushButton *> tuslar_;
    QPushButton *cikis_ = nullptr;
    QString oncekiMetin_;
    bool mesgul_ = false;
};

// The keys that pass the cover on to the PIN field's own handling: digits, Backspace and Enter.
bool ksKilitTusuGecer(const QKeyEvent *olay);

} // namespace tarvix
