#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace tarvix::bildirim_penceresi {

// A blue text link of the top strip; the highlighted kind is bold. The text and 6 pixels around
// it take the click.
class Baglanti : public QAbstractButton {
    Q_OBJECT
public:
    Baglanti(const QString &metin, bool vurgulu, std::function<void()> onTap, QWidget *ust = nullptr);

    QString metin() const { return metin_; }
    bool vurgulu() const { return vurgulu_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    QFont yazi() const;

    QString metin_;
    bool vurgulu_;
    std::function<void()> onTap_;
    bool uzerinde_ = false;
};

// The strip above the cards when there is more than one: how many there are, or a link to the
// hidden ones, and "Tümünü kapat".
class UstSerit : public QWidget {
    Q_OBJECT
public:
    UstSerit(int kartSayisi, int fazla, std::function<void()> hepsi, std::function<void()> tumunuKapat,
             QWidget *ust = nullptr);

    // The count text, or the link's text when cards are hidden.
    QString sayiMetni() const;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString sayiMetni_;
};

} // namespace tarvix::bildirim_penceresi
