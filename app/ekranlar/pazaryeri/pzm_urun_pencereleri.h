#pragma once

// The products tab's small pieces with a window of their own: the in-place edit cell and the
// opening-stock window.

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace tarvix {

// A 32-high right-aligned field of a table row: a price (digits, "." and ",", with "₺") or a
// stock (digits only). While its text differs from the server's it is framed in amber.
class PzmHucreGirdi : public QWidget {
    Q_OBJECT
public:
    enum class Tur { fiyat, stok };
    PzmHucreGirdi(Tur tur, QWidget *ust = nullptr);

    QLineEdit *alan() const { return alan_; }
    QString metin() const;
    void ayarla(const QString &metin, bool degisti, bool saltOkunur);
    void setDegisti(std::function<void(const QString &)> f) { degisti_ = std::move(f); }
    void setEnter(std::function<void()> f) { enter_ = std::move(f); }
    bool isaretli() const { return isaretli_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QLineEdit *alan_;
    std::function<void(const QString &)> degisti_;
    std::function<void()> enter_;
    bool isaretli_ = false;
};

// Asks the stock a listing opens with: a positive whole number, or none when cancelled.
QCoro::Task<std::optional<qint64>> pzmAcilisStoguSor(QWidget *baglam, QString baslik, QString kanalAdi,
                                                     qint64 varsayilan);

// The window's box (for tests): the field, the error line and the confirm action.
class PzmAcilisStoguPenceresi : public QWidget {
    Q_OBJECT
public:
    PzmAcilisStoguPenceresi(const QString &baslik, const QString &kanalAdi, qint64 varsayilan,
                            QWidget *ust = nullptr);
    // The number typed, or none (then the error line shows).
    std::optional<qint64> onayla();
    QLineEdit *alan() const { return alan_; }
    QLabel *hataEtiketi() const { return hata_; }

private:
    QLineEdit *alan_;
    QLabel *hata_;
};

} // namespace tarvix
