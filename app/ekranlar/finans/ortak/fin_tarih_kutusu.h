#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QLabel;

namespace tarvix {

class DpxKapatDugmesi;

// A date field: the date as day.month.year, or the placeholder in grey while none is set. A
// click opens a Turkish date picker ("Vazgeç", "Seç") at the date or today, limited to 1 January
// fifteen years back through 31 December ten years ahead; the picked day is shown and goes to the
// pick action, cancelling does nothing. With a date and a clear action a small cross ("Temizle") clears it.
class FinTarihKutusu : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        std::optional<QDate> tarih{};
        std::function<void(const QDate &)> sec{};
        std::function<void()> temizle{}; // none: no cross
        QString yerTutucu{};
        QString baslik{}; // the picker's title
        // The days the picker offers; none: aralik(today).
        std::optional<std::pair<QDate, QDate>> aralik{};
    };

    explicit FinTarihKutusu(Ayar ayar, QWidget *ust = nullptr);

    // Shows another date; reports nothing.
    void tarihAyarla(std::optional<QDate> tarih);
    const std::optional<QDate> &tarih() const { return ayar_.tarih; }
    QString gorunenMetin() const;
    DpxKapatDugmesi *temizleDugmesi() const { return temizle_; }

    // The days the picker offers, counted from bugun.
    static std::pair<QDate, QDate> aralik(const QDate &bugun);

    // Opens the picker (the click's action); ends when it closes.
    void ac();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void goster();

    Ayar ayar_;
    QLabel *metin_;
    DpxKapatDugmesi *temizle_;
    bool acik_ = false;
};

} // namespace tarvix
