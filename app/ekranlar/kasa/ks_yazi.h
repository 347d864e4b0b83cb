#pragma once

#include <QFont>
#include <QRgb>
#include <QWidget>

#include <functional>

namespace tarvix {

struct KsPalet;

// One line of text drawn in a colour of the till palette, read at paint time, so it follows the
// palette without being rebuilt. Too long a text is cut with an ellipsis, or, with sigdir, drawn
// in a smaller type until it fits.
class KsYazi : public QWidget {
    Q_OBJECT
public:
    using Renk = std::function<QRgb(const KsPalet &)>;

    KsYazi(QString metin, QFont yazi, Renk renk, QWidget *ust = nullptr);

    const QString &metin() const { return metin_; }
    void metinAyarla(const QString &metin);
    void renkAyarla(Renk renk);
    void hizaAyarla(Qt::Alignment hiza);
    void sigdirAyarla(bool sigdir) { sigdir_ = sigdir; }
    QRgb renk() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    QFont yazi_;
    Renk renk_;
    Qt::Alignment hiza_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool sigdir_ = false;
};

} // namespace tarvix
