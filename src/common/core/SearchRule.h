#pragma once
// The rule of every search window: a record is listed when each filled criterion occurs in its
// field. A criterion is filled when its trimmed text is not empty; a filled criterion is still
// matched as typed (untrimmed), with only the letters A to Z folded to lower case. Blank
// criteria neither count nor match.
#include "common/core/ListLine.h"

#include <QString>
#include <QVector>

struct SearchCriterion {
    QString field; // the record field searched
    QString text;  // as typed in its edit
};

class SearchRule
{
public:
    SearchRule(const RecordLayout &layout, const QVector<SearchCriterion> &criteria);

    // Number of filled criteria (the counter the window keeps in lblConta).
    int filledCount() const { return int(m_filled.size()); }
    // Whether the record meets every filled criterion. Runs on several threads at once (a
    // search reads its archive in parts, WorkerThreads::run): it reads the rule and the record
    // only, and changes nothing.
    bool selects(const ListRecord &rec) const;

    static bool isFilled(const QString &criterion);
    // True when the criterion, lower-cased A-Z and untrimmed, occurs in the lower-cased field;
    // an empty criterion never occurs.
    static bool occurs(const QString &criterion, const QString &fieldText);

private:
    struct Filled {
        int field;
        // The lower-cased criterion in the archive's code page, matched against the field's
        // bytes (every byte is one character, and only A to Z fold); `possible` is false when
        // the criterion holds a character no field can hold.
        QByteArray key;
        bool possible;
    };
    QVector<Filled> m_filled;
};
