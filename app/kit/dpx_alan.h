#pragma once

#include <QWidget>

#include <optional>

class QLabel;

namespace tarvix {

class DpxEtiket;

// A captioned field: the caption, the input across the full width and, when given, a grey hint
// line under it. An error takes the hint's place in red until it is taken away.
class DpxAlan : public QWidget {
    Q_OBJECT
public:
    DpxAlan(const QString &etiket, bool zorunlu, QWidget *girdi, const QString &ipucu = {},
            QWidget *parent = nullptr);

    DpxEtiket *etiket() const { return etiket_; }
    QWidget *girdi() const { return girdi_; }
    void setIpucu(const QString &ipucu);
    // The field's error (none: the hint again).
    void hataAyarla(const std::optional<QString> &hata);
    const std::optional<QString> &hata() const { return hata_; }
    // The line under the field as shown (empty when hidden).
    QString altSatir() const;
    // A line of the input's own under it, above the hint (a number field's saved value).
    void altaKoy(QWidget *satir);

private:
    void altSatiriCiz();

    DpxEtiket *etiket_;
    QWidget *girdi_;
    QLabel *ipucu_;
    QString ipucuMetni_;
    std::optional<QString> hata_;
};

} // namespace tarvix
