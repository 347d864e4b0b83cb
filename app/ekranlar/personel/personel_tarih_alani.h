#pragma once

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QToolButton;

namespace tarvix {

// A staff form's date field: the date as dd.MM.yyyy or the hint in pale grey, a calendar icon, and
// a click that opens the program's date picker (sixty years back to five ahead of this year,
// starting at the value or today); a small cross empties a clearable field that has a value. A
// read-only field is pale and reacts to nothing.
class PrTarihAlani : public QWidget {
    Q_OBJECT
public:
    using Degisti = std::function<void(std::optional<QDate>)>;

    PrTarihAlani(std::optional<QDate> deger, QString ipucu, Degisti degisti, bool temizlenebilir = true,
                 bool saltOkunur = false, QWidget *ust = nullptr);

    const std::optional<QDate> &deger() const { return deger_; }
    void setDeger(std::optional<QDate> deger);
    void setSaltOkunur(bool saltOkunur);
    bool saltOkunur() const { return saltOkunur_; }
    // Where "this year" comes from (the stand-in's clock in a test); the machine's day otherwise.
    void bugunAyarla(std::function<QDate()> bugun) { bugun_ = std::move(bugun); }

    QString metin() const;
    QToolButton *temizleDugmesi() const { return temizle_; }

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void guncelle();
    void sec();

    std::optional<QDate> deger_;
    QString ipucu_;
    Degisti degisti_;
    bool temizlenebilir_;
    bool saltOkunur_;
    bool aciliyor_ = false;
    std::function<QDate()> bugun_;
    QLabel *metin_;
    QToolButton *temizle_;
};

} // namespace tarvix
