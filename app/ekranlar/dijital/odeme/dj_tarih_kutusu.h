#pragma once

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

class DpxDugme;

// A date field of the payment windows (38 high): the calendar icon and the day as
// "dd.MM.yyyy" (or the empty text), the pick action on a click, and a small "Temizle" button
// when a clear action is given and a day is set. Without a pick action it is greyed and inert.
class DjTarihKutusu : public QWidget {
    Q_OBJECT
public:
    DjTarihKutusu(QString bosMetin, std::function<void()> sec, std::function<void()> temizle = {},
                  QWidget *ust = nullptr);

    void gunAyarla(const std::optional<QDate> &gun);
    void etkinAyarla(bool etkin);
    DpxDugme *dugme() const { return dugme_; }
    QString metin() const;

private:
    QString bosMetin_;
    DpxDugme *dugme_;
    DpxDugme *temizle_ = nullptr;
};

} // namespace tarvix
