#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QAbstractButton;

namespace tarvix {

// The quote screens' date field: the stored value as day.month.year (or the hint in grey) after a
// calendar icon, a clear cross while a date shows (when clearable), and a click that opens the
// picker over ten years either side of this year. A picked day reaches the change function as
// year-month-day text, a clear as the empty text; nothing when the picker is cancelled.
class TklTarihAlani : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString deger{};
        QString ipucu{};
        bool saltOkunur = false;
        bool temizlenebilir = false;
        std::function<void(const QString &)> degisti{};
    };

    explicit TklTarihAlani(Ayar ayar, QWidget *ust = nullptr);

    void degerAyarla(const QString &deger);
    const QString &deger() const { return ayar_.deger; }
    QString gorunenMetin() const;
    // The picker: its first and last selectable day for a day of this year.
    static std::pair<QDate, QDate> aralik(const QDate &bugun);
    void sec();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void goster();
    void bildir(const QString &deger);

    Ayar ayar_;
    QLabel *metin_;
    QAbstractButton *temizle_;
    bool acik_ = false;
};

} // namespace tarvix
