#pragma once

#include <QScrollArea>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QWheelEvent;

namespace tarvix {

// The product tabs: "Favoriler", "Tümü" and one chip per category ("k:" + its name), in one row
// 40 high that scrolls sideways, by a wheel turned either way. The chip of the chosen tab is drawn
// selected.
class KasaSekmeler : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kYukseklik = 40;

    explicit KasaSekmeler(std::function<void(const QString &anahtar)> secildi, QWidget *ust = nullptr);

    // Rebuilds the chips only when the categories changed.
    void ayarla(const QStringList &kategoriler, const QString &secili);
    const QString &secili() const { return secili_; }
    // The chip keys, in order.
    QStringList anahtarlar() const;

protected:
    void wheelEvent(QWheelEvent *olay) override;

private:
    std::function<void(const QString &)> secildi_;
    QStringList kategoriler_;
    QString secili_;
    bool kuruldu_ = false;
    QWidget *satir_;
    QHBoxLayout *dizi_;
};

} // namespace tarvix
