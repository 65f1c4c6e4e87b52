// Stands in for the editor's message boxes, questions and file choosers in
// tests: records what was shown and answers from prepared lists.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

#include "ui/shared/user_prompts.h"

struct FakePrompts : quill::UserPrompts {
    QStringList messages;                  // ShowMessage texts, in order
    QStringList listSummaries;             // ShowMessageList summaries
    QList<QStringList> lists;              // and their lists
    QStringList saveQuestions;             // document titles asked about
    QList<quill::SaveAnswer> saveAnswers;  // taken from the front; No when empty
    QStringList questions;                 // AskYesNo questions, in order
    QList<bool> yesNoAnswers;              // taken from the front; No when empty
    QStringList choiceQuestions;           // AskChoice questions, in order
    QList<int> choiceAnswers;              // taken from the front; -1 when empty
    QStringList openChoices, saveChoices;  // chosen paths, from the front; "" cancels
    QStringList filters;                   // filters the choosers were given
    std::function<bool(QDialog&)> onDialog = [](QDialog&) { return false; };

    void ShowMessage(const QString& text) override { messages << text; }
    void ShowMessageList(const QString& summary, const QStringList& all) override {
        listSummaries << summary;
        lists << all;
    }
    quill::SaveAnswer AskToSave(const QString& title) override {
        saveQuestions << title;
        return saveAnswers.isEmpty() ? quill::SaveAnswer::No : saveAnswers.takeFirst();
    }
    bool AskYesNo(const QString& question) override {
        questions << question;
        return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
    }
    int AskChoice(const QString& question, const QStringList&) override {
        choiceQuestions << question;
        return choiceAnswers.isEmpty() ? -1 : choiceAnswers.takeFirst();
    }
    QString ChooseFileToOpen(const QString& filter, const QString&) override {
        filters << filter;
        return openChoices.isEmpty() ? QString() : openChoices.takeFirst();
    }
    QString ChooseFileToSave(const QString& filter, const QString&) override {
        filters << filter;
        return saveChoices.isEmpty() ? QString() : saveChoices.takeFirst();
    }
    bool RunDialog(QDialog& dialog) override { return onDialog(dialog); }
};
