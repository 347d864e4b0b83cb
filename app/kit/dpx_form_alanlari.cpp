/*
 * Keeps the registered fields in one list and hands each the error of its key. ayarla replaces the
 * errors of all fields at once, kaldir clears those of one key, and the const methods read the
 * stored state back. Widgets are held by QPointer, so a deleted one drops out of the widget lists
 * while its entry stays.
 */
#include "app/kit/dpx_form_alanlari.h"

#include "app/kit/dpx_alan.h"

#include <algorithm>

namespace tarvix {

void DpxFormAlanlari::kaydet(const QString &anahtar, QWidget *alan, Goster goster) {
    alanlar_.append({anahtar, alan, std::move(goster), std::nullopt});
}

void DpxFormAlanlari::kaydet(const QString &anahtar, DpxAlan *alan) {
    // The callback can outlive the field, so it holds a guarded pointer.
    const QPointer<DpxAlan> a(alan);
    kaydet(anahtar, alan, [a](const std::optional<QString> &hata) {
        if (a)
            a->hataAyarla(hata);
    });
}

DpxFormAlanlari::Sonuc DpxFormAlanlari::ayarla(const QList<std::pair<QString, QString>> &hatalar) {
    Sonuc sonuc;
    for (Alan &a : alanlar_) {
        std::optional<QString> hata;
        // The first text that is not blank wins: with "" and then "Zorunlu" under one key, the
        // field gets "Zorunlu".
        for (const auto &[anahtar, metin] : hatalar)
            if (anahtar == a.anahtar && !metin.trimmed().isEmpty()) {
                hata = metin;
                break;
            }
        // Stored before goster runs, so a callback that asks hata() gets the new value.
        a.hata = hata;
        if (a.goster)
            a.goster(hata);
        if (hata && a.alan)
            sonuc.hatalilar.append(a.alan);
    }
    for (const auto &h : hatalar)
        if (!alanVar(h.first) && !h.second.trimmed().isEmpty())
            sonuc.kalan.append(h);
    return sonuc;
}

void DpxFormAlanlari::kaldir(const QString &anahtar) {
    for (Alan &a : alanlar_)
        if (a.anahtar == anahtar && a.hata) {
            // Entries without an error are skipped, so goster runs only when there is something to
            // take away.
            a.hata.reset();
            if (a.goster)
                a.goster(std::nullopt);
        }
}

QList<std::pair<QString, QString>> DpxFormAlanlari::hatalar() const {
    QList<std::pair<QString, QString>> l;
    for (const Alan &a : alanlar_)
        if (a.hata)
            l.append({a.anahtar, *a.hata});
    return l;
}

std::optional<QString> DpxFormAlanlari::hata(const QString &anahtar) const {
    for (const Alan &a : alanlar_)
        if (a.anahtar == anahtar && a.hata)
            return a.hata;
    return std::nullopt;
}

bool DpxFormAlanlari::alanVar(const QString &anahtar) const {
    return std::any_of(alanlar_.cbegin(), alanlar_.cend(),
                       [&](const Alan &a) { return a.anahtar == anahtar; });
}

QList<QWidget *> DpxFormAlanlari::widgetlar() const {
    QList<QWidget *> l;
    for (const Alan &a : alanlar_)
        if (a.alan)
            l.append(a.alan);
    return l;
}

} // namespace tarvix
